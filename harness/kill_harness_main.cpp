// Kills the real game with SIGKILL at random moments of play, of level ends, of purchases and of
// key counting, then reopens its save and checks it: the file is whole, every change the store had
// returned from is there, and the change under way landed whole or not at all (so no balance went
// below what was committed and no purchase is half done).
//
//   kill_harness [--trials N] [--seed S] [--save DIR] [--verbose]
//
// The save carries over from trial to trial, so progress grows as a player's would; the wall clock
// moves on between trials, so energy refills. Exit code 0 when every trial held, 1 otherwise.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/prefs/SqliteDatabase.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/testing/TempDir.h"
#include "harness/HarnessGame.h"
#include "harness/JournalingStore.h"
#include "harness/StoreJournal.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum class Move { Play, Shop };
const char* name(Move move) { return move == Move::Play ? "play" : "shop"; }

struct Options {
  int trials = 1000;
  std::uint64_t seed = 1;
  std::optional<fs::path> save;
  bool verbose = false;
};

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--trials") {
      const auto v = value();
      if (!v || (o.trials = std::atoi(v->c_str())) < 1) return std::nullopt;
    } else if (arg == "--seed") {
      const auto v = value();
      if (!v) return std::nullopt;
      o.seed = std::strtoull(v->c_str(), nullptr, 10);
    } else if (arg == "--save") {
      const auto v = value();
      if (!v) return std::nullopt;
      o.save = *v;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

// The child: the game on the save, its every change told to the parent through `fd`.
[[noreturn]] void runChild(const fs::path& folder, Move move, std::uint64_t seed, int trial, int fd) {
  engine::Log::setQuiet(true);
  // Half an hour of the wall clock per trial: energy refills as the trials go by.
  const engine::ShiftedClock::Setting clock{engine::ShiftedClock::Setting::Kind::Offset,
                                            std::int64_t{trial} * 30 * 60'000};
  harness::HarnessGame game(folder, seed, clock);
  game.app().world().setService<engine::PreferenceStore>(std::make_unique<harness::JournalingStore>(
      engine::SqlitePreferenceStore::open(folder / "prefs.db"), fd));
  std::mt19937_64 random(seed);
  if (move == Move::Play) {
    game.play(random);
  } else {
    game.shop(random, 300);
  }
  std::_Exit(0);
}

// What the store holds after a kill, and what went wrong opening it.
struct Reopened {
  nlohmann::json entries;
  std::vector<std::string> errors;
};

Reopened reopen(const fs::path& file) {
  Reopened result;
  auto previous = engine::Log::setSink([&result](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) result.errors.emplace_back(line);
  });
  {
    auto store = engine::SqlitePreferenceStore::open(file);
    if (!store->persistent()) result.errors.emplace_back("the save reopened in memory only");
    result.entries = store->toJson();
  }
  engine::Log::setSink(std::move(previous));
  try {
    const auto check = engine::SqliteDatabase(file).column("PRAGMA integrity_check");
    if (check != std::vector<std::string>{"ok"}) {
      result.errors.push_back("integrity check: " +
                              (check.empty() ? std::string("no result") : check.front()));
    }
  } catch (const std::exception& error) {
    result.errors.push_back(std::string("integrity check: ") + error.what());
  }
  return result;
}

int intOf(const nlohmann::json& entries, const std::string& key) {
  return entries.contains(key) && entries[key].is_number_integer() ? entries[key].get<int>() : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: kill_harness [--trials N] [--seed S] [--save DIR] [--verbose]\n";
    return 2;
  }
  const Options& options = *parsed;
  engine::Log::setQuiet(true);
  std::optional<engine::test::TempDir> temporary;
  if (!options.save) temporary.emplace();
  const fs::path folder = options.save ? *options.save : temporary->path();
  fs::create_directories(folder);
  const fs::path file = folder / "prefs.db";
  std::mt19937_64 random(options.seed);

  // What a move writes and how long it runs, learnt from the runs that were not cut short: a kill
  // is aimed within the length of one of them, so kills spread over the whole of a move and
  // few runs end before theirs.
  std::map<Move, std::vector<int>> changesSeen;
  std::map<Move, std::vector<double>> millisecondsSeen;
  auto sample = [&random](const auto& seen, auto fallback) {
    return seen.empty() ? fallback
                        : seen[std::uniform_int_distribution<std::size_t>(0, seen.size() - 1)(random)];
  };

  int failures = 0;
  int killed = 0;
  int inBatch = 0;
  int inWrite = 0;
  int finished = 0;
  nlohmann::json disk = reopen(file).entries;
  const auto started = Clock::now();
  for (int trial = 1; trial <= options.trials; ++trial) {
    const Move move = std::uniform_int_distribution<int>(0, 2)(random) == 0 ? Move::Shop : Move::Play;
    // Half the kills follow a change the game announced (the write is then under way), half fall
    // at a random time.
    const bool atAChange = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    const int killAfterChange =
        std::uniform_int_distribution<int>(1, std::max(1, sample(changesSeen[move], 60)))(random);
    const double killAfterMs =
        std::uniform_real_distribution<double>(0.0, sample(millisecondsSeen[move], 1500.0))(random);
    const std::uint64_t seed = random();

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(pipeFds[0]);
      runChild(folder, move, seed, trial, pipeFds[1]);
    }
    close(pipeFds[1]);

    harness::StoreJournal journal(disk);
    std::string buffer;
    bool sentKill = false;
    bool batchAtKill = false;
    bool writeAtKill = false;
    const auto childStart = Clock::now();
    auto readLines = [&](const char* data, std::size_t size) {
      buffer.append(data, size);
      for (std::size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
        journal.read(buffer.substr(0, end));
      }
    };
    auto kill = [&] {
      ::kill(child, SIGKILL);
      sentKill = true;
      batchAtKill = journal.inBatch();
      writeAtKill = journal.changeUnderWay();
    };
    char chunk[4096];
    while (true) {
      const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - childStart).count();
      if (!sentKill && !atAChange && elapsed >= killAfterMs) kill();
      pollfd fd{pipeFds[0], POLLIN, 0};
      const int timeout = sentKill || atAChange ? 1000 : std::max(1, static_cast<int>(killAfterMs - elapsed));
      if (poll(&fd, 1, timeout) <= 0) continue;
      const ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
      if (n <= 0) break;
      readLines(chunk, static_cast<std::size_t>(n));
      if (!sentKill && atAChange && journal.changes() >= killAfterChange) kill();
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - childStart).count();
    if (wasKilled) {
      ++killed;
      inBatch += batchAtKill;
      inWrite += writeAtKill;
    } else {
      ++finished;
      changesSeen[move].push_back(journal.changes());
      millisecondsSeen[move].push_back(ms);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "trial " << trial << ": the game ended with status " << status << '\n';
        ++failures;
      }
    }

    const Reopened after = reopen(file);
    std::vector<std::string> problems = after.errors;
    for (auto& problem : journal.check(after.entries)) problems.push_back(std::move(problem));
    // Progress and keys only grow, whatever the kill interrupted.
    for (const std::string& key : {GameConstants::levelNumber, GameConstants::keyValue}) {
      if (intOf(after.entries, key) < intOf(disk, key)) {
        problems.push_back(key + " went down from " + std::to_string(intOf(disk, key)) + " to " +
                           std::to_string(intOf(after.entries, key)));
      }
    }
    if (!problems.empty()) {
      ++failures;
      std::cerr << "trial " << trial << " (" << name(move) << ", " << (wasKilled ? "killed" : "finished")
                << "): the save does not hold\n";
      for (const auto& problem : problems) std::cerr << "  " << problem << '\n';
    }
    if (options.verbose) {
      std::cerr << "trial " << trial << ": " << name(move) << ", " << journal.changes() << " changes in "
                << journal.batches() << " batches and alone, "
                << (wasKilled ? (batchAtKill   ? "killed in a batch"
                                 : writeAtKill ? "killed in a write"
                                               : "killed")
                              : "finished")
                << ", level " << intOf(after.entries, GameConstants::levelNumber) << ", keys "
                << intOf(after.entries, GameConstants::keyValue) << ", " << static_cast<int>(ms) << " ms\n";
    }
    disk = after.entries;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::cout << nlohmann::json{{"trials", options.trials},
                              {"killed", killed},
                              {"killedInABatch", inBatch},
                              {"killedInAWrite", inWrite},
                              {"finished", finished},
                              {"failures", failures},
                              {"levelsCompleted", intOf(disk, GameConstants::levelNumber)},
                              {"keys", intOf(disk, GameConstants::keyValue)},
                              {"seconds", seconds}}
                   .dump()
            << std::endl;
  return failures == 0 ? 0 : 1;
}
