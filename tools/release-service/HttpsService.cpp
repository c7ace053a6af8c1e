#include "tools/release-service/HttpsService.h"

#include <httplib.h>

namespace corvane::release_service {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
// The Manager's release request is a few dozen bytes; anything far larger is not one.
constexpr std::size_t kLargestRequestBody = 64 * 1024;
constexpr time_t kReadTimeoutSeconds = 5;
constexpr std::chrono::milliseconds kDripInterval{1000};

}  // namespace

HttpsService::HttpsService(const std::string& certificateFile, const std::string& keyFile,
                           ReleaseResponder& responder)
    : responder_(responder), server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())) {
  server_->set_payload_max_length(kLargestRequestBody);
  server_->set_read_timeout(kReadTimeoutSeconds);
  server_->Post("/v1/release", [this](const httplib::Request&, httplib::Response& response) {
    Send(responder_.AnswerRelease(), response);
  });
  server_->Get(R"(/v1/download/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
    Send(responder_.AnswerDownload(request.matches[1].str()), response);
  });
}

HttpsService::~HttpsService() = default;

bool HttpsService::IsReady() const { return server_->is_valid(); }

int HttpsService::Bind(int port) {
  if (port == 0) {
    port_ = server_->bind_to_any_port(kLoopback);
  } else {
    port_ = server_->bind_to_port(kLoopback, port) ? port : -1;
  }
  return port_;
}

bool HttpsService::Serve() { return server_->listen_after_bind(); }

void HttpsService::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  server_->stop();
}

void HttpsService::Send(const ServiceReply& reply, httplib::Response& response) {
  if (reply.delay.count() > 0) Wait(reply.delay);
  response.status = reply.status;
  if (!reply.location.empty()) {
    response.set_header("Location", "https://LOCALHOST:" + std::to_string(port_) + reply.location);
  }
  switch (reply.streaming) {
    case Streaming::Whole:
      if (!reply.body.empty()) response.set_content(reply.body, reply.contentType.c_str());
      break;
    case Streaming::Drip:
      response.set_content_provider(
          reply.body.size(), reply.contentType.c_str(),
          [this, body = reply.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            Wait(kDripInterval);
            return !IsStopping() && sink.write(body.data() + offset, 1);
          });
      break;
    case Streaming::Endless:
      response.set_chunked_content_provider(reply.contentType.c_str(), [this](std::size_t, httplib::DataSink& sink) {
        static const std::string block(64 * 1024, 'x');
        return !IsStopping() && sink.write(block.data(), block.size());
      });
      break;
  }
}

bool HttpsService::IsStopping() {
  const std::lock_guard lock(mutex_);
  return stopping_;
}

void HttpsService::Wait(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

}  // namespace corvane::release_service
