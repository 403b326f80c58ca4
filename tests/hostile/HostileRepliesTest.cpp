// Replies damaged in depth, type, size and encoding, through the real reply path: a TLS server, the
// HTTP layer, the worker that reads large replies and a real wire model. Each is read or refused as
// a read error; none crashes, hangs or leaks.
#include "platform/json/JsonNode.h"
#include "services/backend/JsonReply.h"
#include "services/http/HttpResponseException.h"
#include "services/models/BackendFlights.h"
#include "tests/services/http/HttpTestBed.h"

#include <map>
#include <mutex>
#include <string>

namespace varnholm {
namespace {

using Flights::Flight;
using FlightList = std::optional<std::vector<std::shared_ptr<Flight>>>;

// Puts `depth` copies of `open` before `inside` and as many of `close` after it: Nested(2, "[",
// "]", "1") gives [[1]], and a depth of 0 gives `inside` alone. It loops instead of recursing, so
// a depth of 100,000 costs this helper no stack.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inside) {
    std::string text;
    text.reserve(std::size_t(depth) * (open.size() + close.size()) + inside.size());
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inside;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// One followed flight with `member` added (or replacing a member of the same key).
std::string FlightWith(const std::string& member) {
    // The member goes last. With "belt":null the text holds "belt" twice, first 3 and then null,
    // and the cases that expect a refusal count on the later one being taken. An empty member
    // leaves a comma before the closing brace.
    return R"([{"tag":"AY1","flightNumber":"AY 1","scheduledTime":"2026-12-30T10:00:00Z","belt":3,)"
           R"("is_departure":false,)" +
           member + "}]";
}

class HostileRepliesTest : public HttpTestBed {
protected:
    HostileRepliesTest()
        : server_(&AddServer(
              test::TestHttpServer::Https(test::TestPki::IssueLeaf(intermediate_, {"localhost"}), {intermediate_}))) {
        // The handler runs on the server's own threads while the test adds bodies, so both sides
        // take the lock. A path that was never served gets an empty body.
        server_->Handle([this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            response.set_content(bodies_[request.path], "application/json");
        });
    }

    // Gives each body a path of its own: the map is never emptied, so its size numbers them
    // /reply0, /reply1 and so on. The body is stored before the URL is handed out, so a request
    // cannot come too early.
    QString Serve(const std::string& body) {
        const std::lock_guard lock(mutex_);
        const std::string path = "/reply" + std::to_string(bodies_.size());
        bodies_[path] = body;
        return server_->Url(QString::fromStdString(path));
    }

    // Serves `body` over TLS and runs the request to its end; the outcome holds the values, the
    // completion or the error that `reader` produced.
    template <class T>
    Outcome<T> Read(const std::string& body, ReplyReader<T> reader) {
        return Run(http_->GETRequestAsObservable<T>(Serve(body), HTTPUtils::RequestSecurityLevel::SSL_VALIDATION,
                                                    std::move(reader)));
    }

    test::TestHttpServer* server_;
    std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
};

TEST_F(HostileRepliesTest, AFlightListIsReadOrRefusedAsAReadError) {
    const int bound = json::Document::kMaxDepth;
    // The list and its flight are two levels; the rest nests inside a member the model ignores.
    const std::string atBound = FlightWith(R"("extra":)" + Nested(bound - 2, "[", "]", ""));
    // One array more than above. Were the bound 10, atBound would reach level 2 + 8 = 10 and be
    // read, while this one would reach 2 + 9 = 11 and be refused.
    const std::string pastBound = FlightWith(R"("extra":)" + Nested(bound - 1, "[", "]", ""));
    struct Case {
        const char* name;
        std::string body;
        bool read;
        // A part of the message that a refusal must carry; it is not looked at when `read` is
        // true. The null cases name the member, so the error has to say which one was at fault.
        const char* because = "JSON deserialization failed";
    };
    // The texts with zero bytes pass their length (15 and 8), as a std::string built from the bare
    // literal would end at the first zero. The cut at 40 characters falls inside the key
    // "scheduledTime", just after "sch.
    const std::vector<Case> cases = {
        {"a plain flight", FlightWith(R"("extra":1)"), true},
        {"nested at the bound", atBound, true},
        {"nested one past the bound", pastBound, false, "nested deeper than"},
        {"arrays nested 100,000 deep", Nested(100000, "[", "]", ""), false, "nested deeper than"},
        {"objects nested 100,000 deep", Nested(100000, R"({"a":)", "}", "1"), false, "nested deeper than"},
        {"brackets inside a text are no nesting", FlightWith(R"("extra":")" + std::string(100000, '[') + R"(")"), true},
        {"a null date-time", FlightWith(R"("scheduledTime":null)"), false, "scheduledTime"},
        {"a null number", FlightWith(R"("belt":null)"), false, "belt"},
        {"a null truth value", FlightWith(R"("is_departure":null)"), false, "is_departure"},
        {"a null text", FlightWith(R"("flightNumber":null)"), true},
        {"a null optional date-time", FlightWith(R"("estimatedTime":null)"), true},
        {"a null flight in the list", "[null]", true},
        {"a null list", "null", true},
        {"a text for a number", FlightWith(R"("belt":"three")"), false},
        {"a number too large", FlightWith(R"("belt":99999999999999999999999)"), false},
        {"a number beyond floating point", FlightWith(R"("belt":1e999)"), false},
        {"a date that is no date", FlightWith(R"("scheduledTime":"yesterday")"), false},
        {"an object for the list", R"({"tag":"AY1"})", false},
        {"cut off", FlightWith("").substr(0, 40), false},
        {"broken UTF-8 in a text", FlightWith("\"extra\":\"\xff\xfe\xc3\""), false},
        {"a NUL byte", std::string("[{\"tag\":\"A\0Y\"}]", 15), false},
        {"UTF-16 text", std::string("[\0{\0}\0]\0", 8), false},
        {"a UTF-8 byte-order mark first", "\xEF\xBB\xBF" + FlightWith(R"("extra":1)"), true},
        {"a text of 4 MB", FlightWith(R"("flightNumber":")" + std::string(4 << 20, 'A') + R"(")"), true},
        {"10,000 flights",
         "[" +
             [] {
                 std::string many;
                 for (int i = 0; i < 10000; ++i) {
                     // The comma goes before each flight but the first: {"tag":"T0"},{"tag":"T1"}
                     // and so on. These flights have a tag alone, so members that are absent are
                     // accepted where some that are null are not.
                     many += std::string(i ? "," : "") + R"({"tag":"T)" + std::to_string(i) + R"("})";
                 }
                 return many;
             }() +
             "]",
         true},
    };
    auto reader = JsonReply<FlightList>();
    // Set for all cases, so that the small bodies ask for the worker as well. Each Read below gets
    // its own copy of the reader.
    reader.readOnWorker = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome<FlightList> outcome = Read(c.body, reader);
        if (c.read) {
            EXPECT_EQ(outcome.values.size(), 1u) << log_.All().toStdString();
            EXPECT_TRUE(outcome.completed);
        } else {
            const auto error = outcome.ErrorAs<HttpResponseException>();
            // `continue` and not an ASSERT, which would leave the test and skip the remaining
            // cases. It also keeps the empty error from being dereferenced below.
            if (!error) {
                ADD_FAILURE() << "read as a value";
                continue;
            }
            // The server did answer with success: the refusal comes from reading the body, and the
            // error still carries the reply's own status.
            EXPECT_EQ(error->StatusCode, 200);
            EXPECT_TRUE(error->Message().contains(QLatin1String(c.because))) << error->what();
        }
    }
}

TEST_F(HostileRepliesTest, SingleValueRepliesRefuseWhatIsNotTheirValue) {
    const std::string deep = Nested(100000, "[", "]", "true");
    // Too deep, a text with a byte that is no UTF-8, and an object cut off after its colon. Each
    // goes to both readers, so neither may fall back to a default value.
    for (const std::string& body : {deep, std::string("\"\xff\""), std::string("{\"a\":")}) {
        EXPECT_TRUE(Read(body, BoolReply()).ErrorAs<HttpResponseException>().has_value());
        EXPECT_TRUE(Read(body, StringReply()).ErrorAs<HttpResponseException>().has_value());
    }
}

}  // namespace
}  // namespace varnholm
