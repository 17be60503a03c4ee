#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <curl/curl.h>

namespace engine {

/// Posts JSON to one address, and can be interrupted from another thread.
class JsonPoster {
public:
    /// `key` is sent as the user name of basic authentication.
    JsonPoster(const std::string& address, const std::string& key);

    /// Whether a key sent there stays private: https, or http that never leaves this machine.
    static bool IsPrivate(const std::string& address);

    /// The HTTP status, or 0 when there was no answer.
    long Post(const std::string& body);
    /// Makes the post in progress, and every later one, give up at once.
    void Cancel();

private:
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _transfers;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _request;
    std::atomic<bool> _cancelled = false;
};

} // namespace engine
