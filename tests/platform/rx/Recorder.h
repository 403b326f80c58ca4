/*
 * Turns the events of any number of streams into one shared list of text lines that a test can
 * compare in a single step. Watch subscribes and appends, using Describe for values and What for
 * errors; Events gives the list in order of arrival.
 */
#pragma once

#include "platform/rx/Observable.h"

#include <exception>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace varnholm::rx::testing {

/// Writes each event of a stream as one line: the value, "error: what" or "end".
class Recorder {
public:
    template <class T>
    [[nodiscard]] Disposable Watch(const Observable<T>& source) {
        // The handlers hold their own copy of the shared pointer, so the log stays alive for a
        // subscription that outlasts the recorder.
        auto log = log_;
        return source.Subscribe([log](const T& value) { log->push_back(Describe(value)); },
                                [log](Error error) { log->push_back("error: " + What(error)); },
                                [log] { log->push_back("end"); });
    }

    const std::vector<std::string>& Events() const { return *log_; }
    // Empties the same vector the running subscriptions write to, so they go on recording after
    // it.
    void Clear() { log_->clear(); }

    template <class T>
    static std::string Describe(const T& value) {
        std::ostringstream text;
        // Strings must be tested first: they also have begin and end, and the range branch would
        // write "ok" as "o,k".
        if constexpr (std::is_same_v<T, std::string>) {
            text << value;
        } else if constexpr (requires { std::tuple_size<T>::value; }) {
            // The separator is empty only before the first element, so a pair of 1 and 2 reads
            // "1,2".
            const char* separator = "";
            std::apply([&](const auto&... v) { ((text << separator << v, separator = ","), ...); }, value);
        } else if constexpr (requires {
                                 value.begin();
                                 value.end();
                             }) {
            bool first = true;
            for (const auto& v : value) {
                text << (first ? "" : ",") << v;
                first = false;
            }
        } else {
            text << value;
        }
        return text.str();
    }

    // An exception_ptr can be inspected only by throwing it again, so the error must not be null.
    static std::string What(const Error& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown";
        }
    }

private:
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

inline Error Failure(const char* what) {
    return std::make_exception_ptr(std::runtime_error(what));
}

}  // namespace varnholm::rx::testing
