// A small HTTP server on 127.0.0.1, on a thread of its own, that answers one request at a time.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace jolo {

// Accepts, reads and answers on one thread until the destructor shuts the listener down. Each
// request is recorded and then given to the handler; its answer is sent, or the connection stays
// open in `leftWaiting_`. The mutex guards `requests_`, which a test may read meanwhile, while
// `leftWaiting_` needs none, as the destructor reads it only after the join.
class LoopbackServer {
 public:
  struct Request {
    std::string head;  // the request line and the headers
    std::string body;

    bool has(std::string_view text) const { return head.find(text) != std::string::npos; }
  };

  struct Answer {
    int status = 200;
    std::string body;
  };

  // Without an answer the caller is left waiting.
  using Handler = std::function<std::optional<Answer>(const Request&)>;

  explicit LoopbackServer(Handler handler) : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* name = reinterpret_cast<sockaddr*>(&address);
    // The port in `address` is 0, so the system picks a free one, and getsockname writes it back
    // for url().
    if (bind(listener_, name, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, name, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the members that serve() uses are ready.
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackServer() {
    // Makes the waiting accept fail, which ends the loop in serve(). The listener is closed only
    // after the join, so its number cannot be reused while the thread still accepts on it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    for (const int connection : leftWaiting_) close(connection);
    close(listener_);
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::vector<Request> requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      const Request request = receive(connection);
      if (const std::optional<Answer> answer = handle(request)) {
        reply(connection, *answer);
      } else {
        leftWaiting_.push_back(connection);
      }
    }
  }

  std::optional<Answer> handle(const Request& request) {
    // The handler runs under this lock, so it must not call requests(), which would wait for the
    // same mutex.
    const std::scoped_lock lock(mutex_);
    requests_.push_back(request);
    return handler_(request);
  }

  static Request receive(int connection) {
    constexpr std::string_view LENGTH = "Content-Length:";
    Request request;
    // Byte by byte, so that nothing of the body is taken with the headers.
    for (char c; !request.head.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;) request.head += c;
    if (request.has(LENGTH)) {
      // For "Content-Length: 12", stoul skips the space, stops at the line end and gives 12.
      request.body.resize(std::stoul(request.head.substr(request.head.find(LENGTH) + LENGTH.size())));
      if (!request.body.empty()) recv(connection, request.body.data(), request.body.size(), MSG_WAITALL);
    }
    return request;
  }

  static void reply(int connection, const Answer& answer) {
    const std::string text = "HTTP/1.1 " + std::to_string(answer.status) +
                             " -\r\nConnection: close\r\nContent-Length: " + std::to_string(answer.body.size()) +
                             "\r\n\r\n" + answer.body;
    // If the caller has gone, MSG_NOSIGNAL makes this an error instead of a SIGPIPE that would end
    // the test.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
    close(connection);
  }

  const Handler handler_;
  const int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::vector<int> leftWaiting_;
  std::thread thread_;
};

}  // namespace jolo
