/*
 * Turns the argument list into options or a single error message. `parse` first answers a request
 * for help, then walks the arguments once through two tables, one of flags that take a value and
 * one of plain switches. After that it fills in values implied by others, and only then checks
 * which flags may go together. The first problem found ends the work, so the options are fit for
 * use only when no error is set. The later steps depend on this order, because the checks read the
 * values filled in before them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>

#include "engine/services/LogText.h"

namespace app {
namespace {

// The range test is written as a negated "inside" because `from_chars` accepts "nan", and every
// comparison with NaN is false; testing for "below or above" would let it through. Requiring `ptr`
// to reach the end refuses trailing text such as "0.7s". The parsing does not depend on the
// locale, so the decimal separator is always a point.
std::optional<double> decimal(const std::string& text, double low, double high) {
  double value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !(value >= low && value <= high))
    return std::nullopt;
  return value;
}

// The whole text must be one number within `low` and `high`, both included. "5x" stops before the
// end, "" has nothing to read, and a number too large for `T` sets `ec`; each gives nullopt.
// `from_chars` skips no spaces and takes no leading plus sign, so " 5" and "+5" are refused too.
template <class T>
std::optional<T> integer(const std::string& text, T low, T high) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

// "FIRST-LAST", two values in order.
template <class T>
std::optional<std::pair<T, T>> range(const std::string& text, T low, T high) {
  // Splits at the first dash, which works because the values are never negative. "3-7" gives 3 and
  // 7, and "4-4" is a valid range of one. "3-" fails on its empty second half, "3-4-5" because
  // "4-5" is not one number, and "7-3" because it runs backwards.
  const auto dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const auto first = integer<T>(text.substr(0, dash), low, high);
  const auto last = integer<T>(text.substr(dash + 1), low, high);
  if (!first || !last || *first > *last) return std::nullopt;
  return std::pair{*first, *last};
}

}  // namespace

// The limits and defaults are plain text here, while `parse` takes its limits from constants and
// its rules from code, so a change to either has to be made in both places. The raw string keeps
// line breaks and indentation as typed, and it ends at the first closing parenthesis directly
// followed by a double quote, so the text must not contain that pair.
std::string CommandLine::help() {
  return R"(Usage: panquette [flags]

Starts the game in a window on the level map (the splash once the menus are in the
build), or in the kitchen of the job that --level and --job name.

  --level L           start level L (1 to 90), job 1 unless --job says otherwise
  --job J             start job J (1 to 3), of level 1 unless --level says otherwise
  --fullscreen        start in full screen (F11 switches in and out; the window keeps
                      the game's portrait shape, with bars at the sides)
  --verbose           also print the game's debug lines (as PANQUETTE_VERBOSE=1 does);
                      by default only warnings and errors are printed
  --data-dir DIR      where the save lives (default: $PANQUETTE_DATA_DIR, else
                      $XDG_DATA_HOME/panquette, else ~/.local/share/panquette); a folder
                      that cannot be used stops the game (exit 2), it never plays on
                      another save. A save that cannot be written opens read-only
  --scene NAME        start at the scene assets/scenes/NAME.json instead (--scene Demo
                      shows the engine's demo)
  --seed N            seed the random source with N (0 to 2^64-1) for a repeatable run
  --headless          run without a window or sound, in fixed 1/60 s frames; with
                      --frames it stops after N frames, else it runs until interrupted
  --screenshot FILE   draw N frames (see --frames, default 60) in fixed 1/60 s steps,
                      write the window as a PNG to FILE and exit
  --frames N          how many frames to run before exiting (1 to 10000000); in a
                      window too they are fixed 1/60 s steps of the game
  --script FILE       run headless, playing FILE line by line:
                        advance SECONDS   run round(SECONDS * 60) frames of 1/60 s
                        tap PATH          tap the object at PATH (e.g. /Demo/TapButton),
                                          then run one frame
                        tap X Y           tap the design point (X, Y) (1080 x 1920, origin
                                          at the centre, y up), then run one frame
                        back              press the back key, then run one frame
                        dump PATH         print the object's state as one JSON line
                        prefs             print every preference as one JSON line
                      blank lines and lines starting with # are skipped
  --bot               the bot plays the job (level 1 job 1 unless --level or --job
                      say otherwise) by tapping the screen as a player would, then
                      prints one JSON line (level, job, result, coins, dishes, thumbs,
                      customers served and lost, game seconds, wall milliseconds) and
                      exits. Without --data-dir it plays on a fresh save that is
                      thrown away
  --campaign FIRST-LAST
                      with --bot: the bot plays from the level map as a player does,
                      one job of each level from FIRST to LAST (1 to 90): it taps the
                      level, Play, wins the job, taps Next and goes on. It prints one
                      JSON line per job, then a closing line (levels completed, jobs
                      won, why it stopped). FIRST must be the save's next level (1 on a
                      fresh save). It stops early, with exit code 0, where the map says
                      a kitchen is not in this build yet
  --level, --job and --seed take a range FIRST-LAST with --headless --bot: one
                      process plays every job of the ranges (seeds outermost, then levels,
                      then jobs), each on a fresh save unless --data-dir gives one save
                      for all in turn, and prints each job's line as it ends. A job whose
                      kitchen cannot start prints its line with the result "exit N" (N
                      the exit code it would have had alone) and the next job plays
  --bot-delay SECONDS the least time between two of the bot's taps (0 to 60,
                      default 0: as fast as the frames go; 0.7 is a human pace)
  --clock WHEN        set the wall clock that energy and notifications run on: an offset
                      from the device's clock (+90m, -2h, +1d, +3600s) or a local start
                      time (2024-05-01T12:00[:SS]); it then runs at the real pace.
                      PANQUETTE_CLOCK=WHEN does the same when the flag is not given
  --software          draw with SDL's software renderer instead of the accelerated one
  -h, --help          show this text

The window can be resized; its size is remembered in the save's folder (window.json).

Exit codes: 0 done (with --bot: the job was won; with --campaign: every level up to LAST
that this build holds was completed), 1 the game could not run, 2 a bad flag, a bad script,
a save folder that cannot be used or a level not in this build, 3 the bot lost the job (or
it was still undecided when it stopped; with --campaign: the run stopped short). Over a
range of jobs: 0 every job won, else the code of the first job that could not start (1 or
2), else 3.
)";
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
  Result result;
  AppOptions& o = result.options;
  // Holds flag names without any "=value" part, so `--seed=1 --seed 2` counts as a repeat.
  std::set<std::string> seen;

  // Asking for help always gets it, whatever else is on the line.
  for (const auto& arg : args) {
    // This pass runs before any flag is paired with its value, so even `--scene --help` shows the
    // help instead of taking "--help" as a scene name.
    if (arg == "-h" || arg == "--help") {
      o.help = true;
      return result;
    }
  }

  // Each of these helpers returns a function that writes into a field of `o` by reference, so the
  // functions are good only while `result` is alive in this call. An empty value is refused, which
  // catches `--data-dir=`.
  auto text = [](auto& slot) {
    return [&slot](const std::string& v) {
      if (v.empty()) return false;
      slot = v;
      return true;
    };
  };
  // The type of `low` decides which integer type is parsed. That is why the seed's lower bound is
  // spelled `std::uint64_t{0}`: a plain 0 would parse it as an int.
  auto number = [](auto& slot, auto low, auto high) {
    return [&slot, low, high](const std::string& v) {
      slot = integer<decltype(low)>(v, low, high);
      return slot.has_value();
    };
  };
  // A number, or a range FIRST-LAST whose last goes to `last`.
  auto numbers = [](auto& slot, auto& last, auto low, auto high) {
    return [&slot, &last, low, high](const std::string& v) {
      // A single number leaves `last` unset, which is how later code tells it from a range: "4"
      // sets only the first value, "4-6" sets 4 and 6. Where no range was given,
      // `AppSession::playBotJobs` uses the first value as the last.
      if (v.find('-') == std::string::npos) {
        slot = integer<decltype(low)>(v, low, high);
        return slot.has_value();
      }
      const auto both = range<decltype(low)>(v, low, high);
      if (!both) return false;
      slot = both->first;
      last = both->second;
      return true;
    };
  };
  // Flags that take a value, and what to do with it (false: the value is bad).
  const std::map<std::string, std::function<bool(const std::string&)>> valued{
      {"--data-dir", text(o.dataDir)},
      {"--scene", text(o.scene)},
      {"--seed", numbers(o.seed, o.lastSeed, std::uint64_t{0}, UINT64_MAX)},
      {"--screenshot", text(o.screenshot)},
      {"--frames", number(o.frames, 1, kMaxFrames)},
      {"--script", text(o.script)},
      {"--level", numbers(o.level, o.lastLevel, 1, kLevels)},
      {"--job", numbers(o.job, o.lastJob, 1, kJobs)},
      {"--campaign",
       [&o](const std::string& v) {
         o.campaign = range(v, 1, kLevels);
         return o.campaign.has_value();
       }},
      {"--clock",
       [&o](const std::string& v) {
         o.clock = engine::ShiftedClock::parse(v);
         return o.clock.has_value();
       }},
      {"--bot-delay",
       [&o](const std::string& v) {
         o.botDelay = decimal(v, 0.0, kMaxBotDelay);
         return o.botDelay.has_value();
       }},
  };

  // Flags that take none.
  const std::map<std::string, bool*> switches{{"--headless", &o.headless},
                                              {"--software", &o.software},
                                              {"--bot", &o.bot},
                                              {"--fullscreen", &o.fullscreen},
                                              {"--verbose", &o.verbose}};

  // The index is also advanced inside the loop when a flag takes the next argument as its value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    if (flag.starts_with("--")) {
      // Only the first "=" splits, so the value may contain more of them: `--data-dir=a=b` gives
      // "a=b". The value is copied out before `flag` is cut short, which would otherwise lose it.
      if (const auto eq = flag.find('='); eq != std::string::npos) {
        inlineValue = flag.substr(eq + 1);
        flag.resize(eq);
      }
    }
    const bool known = valued.count(flag) || switches.count(flag);
    if (!known) {
      // Quotes the argument as it was typed, not the shortened `flag`, so a value after "="
      // appears in the message as well.
      result.error = (flag.starts_with("-") ? "unknown flag " : "unexpected argument ") +
                     engine::logText(args[i], 80) + " (see --help)";
      return result;
    }
    // `insert` reports false in `second` when the name is already there, so a single call both
    // tests and records it.
    if (!seen.insert(flag).second) {
      result.error = flag + " is given twice";
      return result;
    }
    if (auto it = valued.find(flag); it != valued.end()) {
      std::string value;
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, because a value may start with a
        // dash, as in `--clock -2h`. The price is that `--scene --bot` names a scene "--bot" and
        // does not switch the bot on.
        value = args[++i];
      } else {
        result.error = flag + " needs a value (see --help)";
        return result;
      }
      // The setter both checks and stores. It may leave its field empty on failure, which does no
      // harm since parsing ends here.
      if (!it->second(value)) {
        result.error = "bad value for " + flag + ": '" + engine::logText(value, 80) + "' (see --help)";
        return result;
      }
      continue;
    }
    // A switch can only be turned on, so `--headless=0` is an error and not a way to turn it off.
    if (inlineValue) {
      result.error = flag + " takes no value";
      return result;
    }
    *switches.at(flag) = true;
  }

  // Done before the checks below, so the ones written for `--headless` cover `--script` as well.
  if (o.script) o.headless = true;
  // One of the pair given means the other's first; the bot alone plays the first job.
  if (o.campaign && (o.level || o.job)) {
    result.error = "--campaign plays the levels the map offers; it cannot go with --level or --job";
    return result;
  }
  // `--level 5` becomes level 5 job 1, `--job 2` becomes level 1 job 2, and `--bot` alone becomes
  // level 1 job 1. A campaign is left out so that its level and job stay unset.
  if ((o.level || o.job || o.bot) && !o.campaign) {
    if (!o.level) o.level = 1;
    if (!o.job) o.job = 1;
  }
  // One chain, so only the first conflict is reported, and the order decides which message a line
  // with several conflicts gets.
  if (o.fullscreen && (o.headless || o.screenshot)) {
    result.error = o.headless
                       ? "--fullscreen is for the window; it cannot go with --headless or --script"
                       : "--fullscreen does not go with --screenshot (a screenshot is the window's own size)";
  } else if (o.screenshot && o.headless) {
    result.error = o.script ? "--screenshot draws a window; it cannot go with --script"
                            : "--screenshot draws a window; it cannot go with --headless";
  } else if (o.campaign && !o.bot) {
    result.error = "--campaign goes with --bot";
  } else if (o.campaign && o.scene) {
    result.error = "--campaign starts on the level map; it cannot go with --scene";
  } else if (o.level && o.scene) {
    // With `--bot` the level may have been filled in above and not typed, so the message names
    // `--bot` instead of a flag the user never gave.
    result.error = o.bot ? "--bot plays a job in its kitchen; it cannot go with --scene"
                         : "--level/--job and --scene both choose the start; give one";
  } else if (o.script && o.frames) {
    result.error = "--frames does not go with --script (the script says how long to run)";
  } else if (o.bot && o.script) {
    result.error = "--bot and --script both play the game; give one";
  } else if (o.botDelay && !o.bot) {
    result.error = "--bot-delay goes with --bot";
  } else if (o.botJobs() && !(o.bot && o.headless)) {
    // Ranges are played by `AppSession::playBotJobs`, which runs one game after another without a
    // window, so both switches are required.
    result.error = "a range of levels, jobs or seeds is for the bot without a window (--headless --bot)";
  }
  return result;
}

}  // namespace app
