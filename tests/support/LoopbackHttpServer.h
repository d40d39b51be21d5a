/*
 * Serves canned HTTP answers from a worker thread while the test's own thread talks to it through
 * a real socket. The constructor binds and listens before it starts the worker, which accepts a
 * client, reads its request head, looks up the path, replies and closes the connection. The test
 * and the worker share the answers and the request counts under one mutex. The destructor raises
 * the stop flag and joins the worker before it closes the listening socket.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// A tiny HTTP/1.0 server on 127.0.0.1 for tests of downloads: each path answers with the status,
// headers and body the test set (changeable while it runs), after an optional delay. Unknown
// paths answer 404. It serves one connection at a time, which is all a test needs.
class LoopbackHttpServer {
 public:
  struct Answer {
    Answer(int status = 200, std::string body = {}, std::string contentType = "application/json",
           int delayMs = 0)
        : status(status), body(std::move(body)), contentType(std::move(contentType)), delayMs(delayMs) {}
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;
    std::string extraHeaders;  // whole lines, each ending in "\r\n"
  };

  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for url().
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    worker_ = std::thread([this] { serve(); });
  }
  ~LoopbackHttpServer() {
    stop_ = true;
    worker_.join();
    ::close(listener_);
  }

  void set(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms timeout brings the loop back to the stop flag; a blocking accept would leave the
      // destructor's join waiting for a client.
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      answer(client);
      ::close(client);
    }
  }
  void answer(int client) {
    std::string request;
    char buffer[2048];
    // The blank line may arrive split over two reads, so the whole text so far is searched.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 1000) <= 0) return;
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const auto start = request.find(' ');
    const auto end = request.find(' ', start + 1);
    // "GET /a.json HTTP/1.1" has spaces at 3 and 11, so 7 characters from 4 give "/a.json". A
    // query string stays part of the path.
    const std::string path = start == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    Answer reply;
    {
      std::lock_guard lock(mutex_);
      // Counted before the lookup and the delay, so 404s count too.
      ++counts_[path];
      auto it = answers_.find(path);
      if (it == answers_.end()) {
        reply.status = 404;
        reply.body = "<html>Not Found</html>";
        reply.contentType = "text/html";
      } else {
        // A copy, so the delay and the sending run without the lock and set() can replace the
        // answer meanwhile.
        reply = it->second;
      }
    }
    // Sleeps in 10 ms steps so that stopping cuts a long delay short; 25 ms becomes three steps.
    for (int waited = 0; waited < reply.delayMs && !stop_; waited += 10) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string head = "HTTP/1.0 " + std::to_string(reply.status) +
                       " X\r\nContent-Type: " + reply.contentType +
                       "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                       reply.extraHeaders + "Connection: close\r\n\r\n";
    sendAll(client, head);
    sendAll(client, reply.body);
  }
  static void sendAll(int client, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      // send may take only part of the data, and MSG_NOSIGNAL turns a client's hang-up into an
      // error instead of a SIGPIPE that would end the test process.
      const ssize_t n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::map<std::string, int> counts_;
  std::thread worker_;
};

}  // namespace testsupport
