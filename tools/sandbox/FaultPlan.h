#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace varnholm::sandbox {

/// How one path should misbehave. A path ending in "*" matches every path with that start.
struct Injection {
    std::string method;  // empty: any method
    std::string path;    // without the leading "/" and without the query
    int status = 0;      // 0: answer as usual (after any wait)
    std::string body;    // the body to answer with `status`; empty gives {"Message": ...}
    std::string contentType = "application/json; charset=utf-8";
    std::chrono::milliseconds delay{0};
    bool hold = false;  // wait until Release (or the sandbox stops)
    bool drop = false;  // close the connection without an answer
    int times = -1;     // how many requests it applies to; -1 for every one
    /// Rewrites the body of the genuine reply (when no status is given), such as to damage it.
    std::function<std::string(const std::string& body)> damage;
};

/// The injections in force; the first that matches a request applies and is used up.
class FaultPlan {
public:
    void Add(Injection injection);
    void Clear();
    /// The injection for this request, if any, counting one use.
    std::optional<Injection> Take(const std::string& method, const std::string& path);

    /// Blocks the calling server thread until `path` is released or the plan shuts down.
    void Hold(const std::string& path);
    /// Lets every request of `path` held now (every one, for "*") go on.
    void Release(const std::string& path);
    /// How many requests are held now.
    int HeldCount() const;
    /// Releases everything and refuses to hold again; called when the sandbox stops.
    void Shutdown();

private:
    static bool Matches(const Injection& injection, const std::string& method, const std::string& path);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Injection> injections_;
    struct Held {
        std::string path;
        bool released = false;
    };
    std::list<Held> held_;
    bool shutdown_ = false;
};

}  // namespace varnholm::sandbox
