/*
 * Delivers one support mail per call to send, blocking until libcurl is finished. The settings and
 * the mail are checked first, then MailComposer builds the whole message in memory, and only then
 * is libcurl opened and a handle set up. During easy_perform libcurl pulls the message through
 * readUpload, and a failure comes back as a sentence from describe. Handle and recipient list
 * belong to the call and are freed on every return, so sends share nothing but the settings, which
 * they only read.
 */
#include "services/mail/SmtpSupportMailer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>

#include "platform/CurlLibrary.h"
#include "services/mail/MailComposer.h"

namespace {

// Holds a reference, so the message text must outlive the transfer.
struct Upload {
  const std::string& text;
  std::size_t offset = 0;
};

// libcurl calls this repeatedly, and offset remembers how far it has got. Once the text is used up
// n is 0, which libcurl takes as the end of the mail.
std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
  auto& upload = *static_cast<Upload*>(user);
  const std::size_t n = std::min(size * count, upload.text.size() - upload.offset);
  std::memcpy(buffer, upload.text.data() + upload.offset, n);
  upload.offset += n;
  return n;
}

// What went wrong, from libcurl's code alone: its message buffer and the server's answers can
// name the host or the account.
std::string describe(CURLcode code) {
  switch (code) {
    case CURLE_USE_SSL_FAILED:
      return "the mail server does not offer STARTTLS";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
      return "the mail server's certificate is not trusted";
    case CURLE_SSL_CONNECT_ERROR:
      return "the secure connection to the mail server failed";
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
      return "the mail server refused the login";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
      return "the mail server cannot be reached";
    case CURLE_OPERATION_TIMEDOUT:
      return "the mail server did not answer in time";
    default:
      return "the mail server refused the mail";
  }
}

// Joins the clock and two random numbers, so two mails made in the same tick still get different
// ids. The part after "@" is the sender's domain; settings that pass fault() always yield a sender
// with an "@", so send does not need the fallback.
std::string messageId(const std::string& sender) {
  std::random_device device;
  const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  char id[64];
  std::snprintf(id, sizeof id, "%llx.%08x%08x", static_cast<unsigned long long>(stamp), device(), device());
  const auto at = sender.find('@');
  return std::string(id) + "@" +
         (at == std::string::npos ? std::string("panquette.invalid") : sender.substr(at + 1));
}

// Made only once the library is open.
struct CurlFree {
  // The overloads let one deleter serve both smart pointers. Neither runs for a null pointer, so
  // get() is used here only after the library has handed something out.
  void operator()(CURL* curl) const { CurlLibrary::get()->easy_cleanup(curl); }
  void operator()(curl_slist* list) const { CurlLibrary::get()->slist_free_all(list); }
};

}  // namespace

SmtpSupportMailer::SmtpSupportMailer(std::optional<SupportMailSettings> settings)
    : settings_(std::move(settings)) {}

MailOutcome SmtpSupportMailer::send(const SupportMail& mail) {
  // All refusals come before any text is built, because compose writes the addresses into header
  // lines unchecked.
  if (!settings_) return {false, "support mail is not set up"};
  if (auto fault = settings_->fault()) return {false, "support mail is not set up: " + *fault};
  if (auto fault = mail.fault()) return {false, *fault};
  const SupportMailSettings& s = *settings_;

  const std::string sender = s.sender();
  const std::string text = MailComposer::compose(
      mail, {sender, s.mailbox, MailComposer::dateOf(std::time(nullptr)), messageId(sender)});

  // Opened on the first mail; CurlLibrary sets libcurl up once, whichever thread asks first.
  std::string unavailable;
  const CurlLibrary* lib = CurlLibrary::get(&unavailable);
  if (!lib) return {false, "the mail client cannot start: " + unavailable};
  std::unique_ptr<CURL, CurlFree> curl(lib->easy_init());
  if (!curl) return {false, "the mail client cannot start"};
  std::unique_ptr<curl_slist, CurlFree> recipients(
      lib->slist_append(nullptr, ("<" + s.mailbox + ">").c_str()));
  if (!recipients) return {false, "the mail client cannot start"};
  Upload upload{text};
  const std::string url = "smtp://" + s.host + ":" + std::to_string(s.port);
  const std::string from = "<" + sender + ">";

  CURL* c = curl.get();
  // Never verbose: the trace would print the login.
  lib->easy_setopt(c, CURLOPT_VERBOSE, 0L);
  // Sends run on worker threads, where libcurl must not use signals for its timeouts.
  lib->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  lib->easy_setopt(c, CURLOPT_URL, url.c_str());
  // The scheme is plain smtp, so encryption rests on the STARTTLS demanded by the next option.
  lib->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
  lib->easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  lib->easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 makes libcurl compare the certificate's name with the host; the option above checks only its
  // chain.
  lib->easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!s.caFile.empty()) lib->easy_setopt(c, CURLOPT_CAINFO, s.caFile.c_str());
  lib->easy_setopt(c, CURLOPT_USERNAME, s.account.c_str());
  lib->easy_setopt(c, CURLOPT_PASSWORD, s.password.c_str());
  lib->easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
  // libcurl keeps the pointer and does not copy the list, so recipients must live until
  // easy_perform returns.
  lib->easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
  // Without this libcurl would send a bare SMTP command instead of delivering a mail.
  lib->easy_setopt(c, CURLOPT_UPLOAD, 1L);
  // Has to go with READDATA: the default callback would treat the pointer as a FILE.
  lib->easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
  lib->easy_setopt(c, CURLOPT_READDATA, &upload);
  lib->easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text.size()));
  lib->easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // Covers the whole transfer, the connecting time included.
  lib->easy_setopt(c, CURLOPT_TIMEOUT, kSubmitSeconds);

  const CURLcode code = lib->easy_perform(c);
  if (code != CURLE_OK)
    return {false, describe(code) + " (curl error " + std::to_string(static_cast<int>(code)) + ")"};
  return {true, {}};
}
