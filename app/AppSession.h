#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/CampaignRunner.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/Script.h"
#include "app/TemporaryFolder.h"
#include "app/bot/BotRunner.h"
#include "app/bot/BotSummary.h"
#include "app/bot/CampaignSummary.h"

namespace app {

// What both programs do around the game once the flags are read: check what the flags name before
// anything starts, start the scene or job they ask for, and play whatever needs no window. The
// desktop program adds its window and sound to the configuration; the headless one never links them.
class AppSession {
 public:
  // A bad script or save folder is refused before anything starts: nullopt, with the process's exit
  // code in `exitCode` and the reason on stderr after "`program`: ". The bot plays on a throwaway
  // save of its own unless it is given one, removed when the session goes.
  static std::optional<AppSession> prepare(std::string program, const AppOptions& options, int& exitCode);

  // The game's configuration (save folder, seed, assets), for the GameApp the caller makes.
  GameApp::Config takeConfig();
  const std::filesystem::path& saveFolder() const { return saveFolder_; }

  // Starts what the flags ask for: a scene by name, a job in its kitchen, the level map for a
  // campaign, or the game itself (GameApp::firstScene; the first job of the first level in a build
  // without one). The process's exit code when it cannot, else 0.
  int startGame(GameApp& game, const AppOptions& options) const;

  // Plays what the flags ask for with no window, in fixed frames: a campaign, the bot's job, the
  // script, N frames, or real time until SIGINT or SIGTERM. The process's exit code.
  int runHeadless(GameApp& game, const AppOptions& options) const;

  // The bot over ranges of levels, jobs and seeds (AppOptions::botJobs), in this process: each job
  // in a game of its own on a fresh save (or on the one --data-dir names, in turn), the scene
  // files read once for all. One JSON line per job as it ends; the process's exit code.
  int playBotJobs(const AppOptions& options) const;

  // The bot's and the campaign's options from the flags.
  static bot::BotRunner::Options botOptions(const AppOptions& options);
  static CampaignRunner::Options campaignOptions(const AppOptions& options);

  // One JSON line on stdout per job, and one at the end of a campaign.
  static void printSummary(const bot::BotSummary& summary);
  static void printCampaign(const bot::CampaignSummary& summary);

  // Writes "`program`: `message`" on stderr and returns `code`.
  int fail(int code, const std::string& message) const;

 private:
  explicit AppSession(std::string program) : program_(std::move(program)) {}

  std::string program_;
  GameApp::Config config_;
  std::filesystem::path saveFolder_;
  std::optional<TemporaryFolder> throwawaySave_;
  std::optional<Script> script_;
};

}  // namespace app
