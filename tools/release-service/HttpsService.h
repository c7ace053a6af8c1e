// The HTTPS front of the local release service: binds to 127.0.0.1 (clients use the
// name localhost, which the certificate names), routes the two requests to the
// responder and serves until stopped.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "tools/release-service/ReleaseResponder.h"

namespace httplib {
class SSLServer;
class Response;
}  // namespace httplib

namespace corvane::release_service {

class HttpsService {
 public:
  HttpsService(const std::string& certificateFile, const std::string& keyFile, ReleaseResponder& responder);
  ~HttpsService();
  HttpsService(const HttpsService&) = delete;
  HttpsService& operator=(const HttpsService&) = delete;

  // False when the certificate or its key could not be loaded.
  bool IsReady() const;
  // Binds to 127.0.0.1:port (port 0: any free port). The bound port, or -1.
  int Bind(int port);
  // Answers requests until Stop(); false when serving could not start.
  bool Serve();
  // Any thread: ends Serve() and cuts short the waits of slow answers.
  void Stop();

 private:
  void Send(const ServiceReply& reply, httplib::Response& response);
  // Waits `delay`, or less when Stop() comes first.
  void Wait(std::chrono::milliseconds delay);
  bool IsStopping();

  ReleaseResponder& responder_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
};

}  // namespace corvane::release_service
