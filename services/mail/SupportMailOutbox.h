#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "services/mail/SupportMailer.h"

// One mail on its way: done() turns true once, after which outcome() holds the result. The main
// thread polls it; the worker thread writes it.
class MailSubmission {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Only meaningful once done().
  const MailOutcome& outcome() const { return outcome_; }

 private:
  friend class SupportMailOutbox;
  void finish(MailOutcome outcome) {
    outcome_ = std::move(outcome);
    done_.store(true, std::memory_order_release);
  }

  std::atomic<bool> done_{false};
  MailOutcome outcome_;
};

// The world's service that sends support mail off the main thread, so the game keeps drawing
// while a server takes its time. Whoever submits keeps the submission and reads it back on the
// main thread; one that drops it (a screen closed meanwhile) is simply never told. The outbox
// waits for mails still on their way when it ends (the game's exit).
class SupportMailOutbox {
 public:
  explicit SupportMailOutbox(std::shared_ptr<SupportMailer> mailer);
  ~SupportMailOutbox();
  SupportMailOutbox(const SupportMailOutbox&) = delete;
  SupportMailOutbox& operator=(const SupportMailOutbox&) = delete;

  std::shared_ptr<const MailSubmission> submit(SupportMail mail);

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<MailSubmission> submission;
  };

  std::shared_ptr<SupportMailer> mailer_;
  std::mutex mutex_;
  std::vector<Worker> workers_;
};
