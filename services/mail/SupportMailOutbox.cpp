/*
 * Runs each submitted mail on a thread of its own and hands the caller a MailSubmission to poll.
 * Finished threads are joined at the next submit, the rest in the destructor.
 */
#include "services/mail/SupportMailOutbox.h"

#include <algorithm>
#include <exception>

SupportMailOutbox::SupportMailOutbox(std::shared_ptr<SupportMailer> mailer) : mailer_(std::move(mailer)) {}

SupportMailOutbox::~SupportMailOutbox() {
  // Workers never take this mutex, so joining them while holding it cannot deadlock.
  std::lock_guard lock(mutex_);
  for (Worker& worker : workers_) worker.thread.join();
}

std::shared_ptr<const MailSubmission> SupportMailOutbox::submit(SupportMail mail) {
  auto submission = std::make_shared<MailSubmission>();
  std::lock_guard lock(mutex_);
  // Threads of mails already sent are over: gather them.
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.submission->done()) return false;
    // A std::thread must be joined before it is destroyed, or the program terminates.
    worker.thread.join();
    return true;
  });
  if (!mailer_) {
    submission->finish({false, "support mail is not set up"});
    return submission;
  }
  workers_.push_back({std::thread([mailer = mailer_, submission, mail = std::move(mail)] {
                        MailOutcome outcome;
                        try {
                          outcome = mailer->send(mail);
                        } catch (const std::exception&) {
                          outcome = {false, "the mail client failed"};
                        }
                        // Comes last, since done() lets submit join this thread. An exception
                        // escaping the lambda would end the program.
                        submission->finish(std::move(outcome));
                      }),
                      submission});
  return submission;
}
