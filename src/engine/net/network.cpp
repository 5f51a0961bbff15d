#include "engine/net/network.h"

#include <curl/curl.h>

#include <vector>

namespace jolo {
namespace {

constexpr long MOST_REDIRECTS = 5;
constexpr size_t LONGEST_ANSWER = 32 << 20;
constexpr int POLL_MS = 100;

struct Transfer {
  Lifeline owner;
  std::function<void(const WebResponse&)> onDone;
  WebResponse response;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

size_t appendAnswer(char* bytes, size_t size, size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  if (text.size() > LONGEST_ANSWER) return 0;
  text.append(bytes, size * count);
  return size * count;
}

void configure(Transfer& transfer, const WebRequest& request) {
  for (const auto& [name, value] : request.headers) {
    transfer.headers.reset(curl_slist_append(transfer.headers.release(), (name + ": " + value).c_str()));
  }
  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendAnswer);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response.body);
  if (request.method == "GET") return;
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
  if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

void complete(Transfer& transfer, CURLcode result) {
  long status = 0;
  curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  transfer.response.status = static_cast<int>(status);
  if (result != CURLE_OK) transfer.response = {.isError = true, .body = curl_easy_strerror(result)};
  if (transfer.owner.alive() && transfer.onDone) transfer.onDone(transfer.response);
}

}  // namespace

class Network::Session {
 public:
  Session() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void add(std::unique_ptr<Transfer> transfer) {
    CURL* easy = transfer->easy.get();
    curl_multi_add_handle(multi_, easy);
    transfers_[easy] = std::move(transfer);
  }

  void update(bool wait) {
    if (transfers_.empty()) return;
    int running = 0;
    while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0 && wait) {
      curl_multi_poll(multi_, nullptr, 0, POLL_MS, nullptr);
    }
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
      const CURLcode result = message->data.result;
      const auto done = transfers_.extract(message->easy_handle);
      curl_multi_remove_handle(multi_, done.key());
      complete(*done.mapped(), result);
    }
  }

 private:
  CURLM* multi_;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

Network::Network(bool waitForAnswers) : waitForAnswers_(waitForAnswers) {}

Network::~Network() = default;

void Network::request(const Owner& owner, const WebRequest& request, std::function<void(const WebResponse&)> onDone) {
  if (!session_) session_ = std::make_unique<Session>();
  auto transfer = std::make_unique<Transfer>(owner.lifeline(), std::move(onDone));
  configure(*transfer, request);
  session_->add(std::move(transfer));
}

void Network::update() {
  if (session_) session_->update(waitForAnswers_);
}

}  // namespace jolo
