/*
 * Posts JSON through one reusable libcurl request, driven by a multi handle so that another thread
 * can interrupt it. The constructor sets everything that stays the same; Post adds a body, runs
 * the transfer to its end and detaches the request for the next call. Cancel is meant for another
 * thread, and it is final.
 */
#include "engine/services/internal/JsonPoster.h"

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 20;
constexpr int kPollMilliseconds = 1000;

// libcurl treats any other count as a failed write and ends the transfer. Without a callback it
// would print the answer to standard output.
size_t Discard(char* /*bytes*/, size_t size, size_t count, void* /*user*/) {
    return size * count;
}

// Gives empty text when the address cannot be parsed or lacks the part, so the comparisons made
// with it fail.
std::string PartOf(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return owned.get();
}

// The whole host is compared, so "localhost.example.com" does not pass. libcurl keeps the brackets
// around an IPv6 host.
bool IsOnThisMachine(const std::string& address) {
    const std::string host = PartOf(address, CURLUPART_HOST);
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

} // namespace

JsonPoster::JsonPoster(const std::string& address, const std::string& key)
    : _headers(curl_slist_append(nullptr, "Content-Type: application/json"), &curl_slist_free_all),
      _transfers(curl_multi_init(), &curl_multi_cleanup),
      _request(curl_easy_init(), &curl_easy_cleanup) {
    CURL* request = _request.get();
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_USERNAME, key.c_str());
    curl_easy_setopt(request, CURLOPT_HTTPHEADER, _headers.get());
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Discard);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Keeps libcurl from using signals for its time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise quitting would wait for a name look-up in progress.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy overrides the proxy variables of the environment, which could otherwise lead
    // a local request off this machine.
    if (IsOnThisMachine(address)) curl_easy_setopt(request, CURLOPT_PROXY, "");
}

bool JsonPoster::IsPrivate(const std::string& address) {
    const std::string scheme = PartOf(address, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsOnThisMachine(address));
}

long JsonPoster::Post(const std::string& body) {
    curl_easy_setopt(_request.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
    curl_multi_add_handle(_transfers.get(), _request.get());
    // Starts at 1 so that a post cancelled before its first step counts as unfinished and returns
    // 0.
    int running = 1;
    while (!_cancelled && curl_multi_perform(_transfers.get(), &running) == CURLM_OK && running > 0) {
        // Sleeps until there is traffic, a wake-up or the time limit. A wake-up sent just before
        // the call still ends it at once.
        curl_multi_poll(_transfers.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    long status = 0;
    if (running == 0) curl_easy_getinfo(_request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Also stops an unfinished transfer, and lets the next Post add the request again.
    curl_multi_remove_handle(_transfers.get(), _request.get());
    return status;
}

void JsonPoster::Cancel() {
    // The flag is set before the wake-up; the other way round, the loop could wake, find nothing
    // changed and sleep again.
    _cancelled = true;
    curl_multi_wakeup(_transfers.get());
}

} // namespace engine
