/*
 * Checks, without a network, how a finished transfer becomes a value or an exception. Hand-made
 * request and response pairs go through HTTPUtils::ReadReply with a reader for the wanted type,
 * and bare transfer results go through HTTPUtils::ErrorForResult. Status and body are judged
 * before the reader's result counts, and the content type decides between plain text and JSON.
 * Messages are compared word for word where their text is fixed, so a changed wording fails here.
 */
#include "services/http/HTTPUtils.h"
#include "services/http/HttpRequestException.h"
#include "services/http/HttpResponseException.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <variant>

namespace varnholm {
namespace {

using Type = HttpRequestException::ExceptionType;

// Builds the pair that ReadReply takes. The request carries just a URL, because that is what the
// exceptions report; the failure test below spells out the same address, so change both together.
// Without headers there is no content type, and the body is read as JSON.
HTTPUtils::HTTPRequestAndResponse Reply(int status, const QString& reason, const QByteArray& body,
                                        net::HttpHeaders headers = {}) {
    auto request = std::make_shared<net::HttpRequest>();
    request->url = QUrl(QStringLiteral("https://api.varnholm.test/parking/maintenance"));
    net::HttpResponse response;
    response.statusCode = status;
    response.statusMessage = reason;
    response.body = body;
    response.headers = std::move(headers);
    return {request, response};
}

// A whole number from JSON; null is no value.
ReplyReader<std::optional<int>> IntReply() {
    ReplyReader<std::optional<int>> reader;
    reader.fromJson = [](const QByteArray& json) -> std::optional<int> {
        const nlohmann::json value = nlohmann::json::parse(json.toStdString());
        // get<int> throws on null, so null has to be caught before it.
        if (value.is_null()) {
            return std::nullopt;
        }
        return value.get<int>();
    };
    return reader;
}

// A success may still carry no value: blank text and JSON null both give an empty optional instead
// of an error. Plain text is trimmed and compared without regard to case, so " TRUE\n" reads as
// true.
TEST(HTTPUtilsReplyTest, ReadsSuccessfulRepliesByTheirContentType) {
    const net::HttpHeaders json{{"Content-Type", "application/json; charset=utf-8"}};
    // The lower-case name is deliberate input: header names match in any case, and the charset
    // after the type does not matter.
    const net::HttpHeaders plain{{"content-type", "text/plain; charset=utf-8"}};
    struct Case {
        const char* name;
        HTTPUtils::HTTPRequestAndResponse reply;
        std::optional<bool> expected;
    };
    const std::vector<Case> cases = {
        {"json true", Reply(200, "OK", "true", json), true},
        {"plain text in any case with blanks", Reply(200, "OK", " TRUE\n", plain), true},
        {"plain false", Reply(201, "Created", "False", plain), false},
        {"not modified with a body", Reply(304, "Not Modified", "true", json), true},
        {"blank text is no value", Reply(200, "OK", "  \n", json), std::nullopt},
        {"null is no value", Reply(200, "OK", "null", {}), std::nullopt},
        {"content type on a second value",
         Reply(200, "OK", "true", {{"Content-Type", "x"}, {"CONTENT-TYPE", "text/plain"}}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HTTPUtils::ReadReply(c.reply, BoolReply()), c.expected);
    }
}

// Covers replies that did arrive but cannot be used. A 302 counts as an error, while the 304 with
// a body in the test above is read like a 200. A 200 with an empty body is an error too, unlike
// one holding just blanks.
TEST(HTTPUtilsReplyTest, FailedRepliesBecomeResponseExceptions) {
    const QString prefix = QStringLiteral("HTTPUtils HTTPRequestAsObservable: ");
    const QString uri = QStringLiteral("https://api.varnholm.test/parking/maintenance");
    struct Case {
        const char* name;
        HTTPUtils::HTTPRequestAndResponse reply;
        QString message;
        // What ResponseBody must hold; an empty reply body is reported as no value, not as an
        // empty string.
        std::optional<QString> body;
        // False where the message ends in the JSON parser's own text, of which just the fixed
        // start is compared.
        bool wholeMessage = true;
    };
    const std::vector<Case> cases = {
        {"server error with a body", Reply(500, "Internal Server Error", "oops"),
         prefix + "Response status code (500) for URI " + uri +
             " reported an error: Internal Server Error.\nError response body: oops",
         QStringLiteral("oops")},
        {"server error without a body", Reply(500, "Internal Server Error", ""),
         prefix + "Response status code (500) for URI " + uri + " reported an error: Internal Server Error.",
         std::nullopt},
        {"a redirect handed over", Reply(302, "Found", ""),
         prefix + "Response status code (302) for URI " + uri + " reported an error: Found.", std::nullopt},
        {"success without data", Reply(200, "OK", ""), prefix + "Response data from " + uri + " was null - OK",
         std::nullopt},
        {"not JSON", Reply(200, "OK", "{oops"),
         prefix + "JSON deserialization failed for request from " + uri + "\n Message: ", QStringLiteral("{oops"),
         false},
        {"JSON of another type", Reply(200, "OK", "\"yes\""),
         prefix + "JSON deserialization failed for request from " + uri + "\n Message: ", QStringLiteral("\"yes\""),
         false},
        // The content-type test is case-sensitive, so this one is read as JSON.
        {"Text/Plain is not plain text", Reply(200, "OK", "yes", {{"Content-Type", "Text/Plain"}}),
         prefix + "JSON deserialization failed for request from " + uri + "\n Message: ", QStringLiteral("yes"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reply that is read without an exception would otherwise pass unnoticed, hence the
        // explicit failure after the call.
        try {
            (void)HTTPUtils::ReadReply(c.reply, BoolReply());
            ADD_FAILURE() << "no exception";
        } catch (const HttpResponseException& e) {
            EXPECT_TRUE(c.wholeMessage ? e.Message() == c.message : e.Message().startsWith(c.message)) << e.what();
            EXPECT_EQ(e.StatusCode, c.reply.response.statusCode);
            EXPECT_EQ(e.ResponseBody, c.body);
            EXPECT_EQ(e.RequestUri, c.reply.request->url);
        }
    }
}

// Unlike malformed JSON, these errors are not wrapped in an HttpResponseException; the caller sees
// the type that was thrown.
TEST(HTTPUtilsReplyTest, ConversionAndReaderErrorsReachTheCallerUnchanged) {
    EXPECT_THROW((void)HTTPUtils::ReadReply(Reply(200, "OK", "maybe", {{"Content-Type", "text/plain"}}), BoolReply()),
                 PlainTextConversionError);
    struct Model {
        int value = 0;
    };
    // A type with no conversion from plain text. Its fromJson would return a Model for any input,
    // so the exception shows that a text/plain reply does not fall back to it.
    ReplyReader<Model> model;
    model.fromJson = [](const QByteArray&) { return Model{1}; };
    EXPECT_THROW((void)HTTPUtils::ReadReply(Reply(200, "OK", "12", {{"Content-Type", "text/plain"}}), model),
                 PlainTextConversionError);
    EXPECT_EQ(HTTPUtils::ReadReply(Reply(200, "OK", " 12 ", {{"Content-Type", "text/plain"}}), IntReply()), 12);
    ReplyReader<int> failing;
    // Stands for a reader that parsed the reply but rejects its content.
    failing.fromJson = [](const QByteArray&) -> int { throw std::out_of_range("beyond the model"); };
    EXPECT_THROW((void)HTTPUtils::ReadReply(Reply(200, "OK", "1"), failing), std::out_of_range);
    EXPECT_EQ(HTTPUtils::ReadReply(Reply(200, "OK", "41"), IntReply()), 41);
}

// Covers transfers that ended without a usable reply, where the outcome alone picks the exception
// type.
TEST(HTTPUtilsReplyTest, TransferFailuresMapToTheirExceptionTypes) {
    const QUrl uri(QStringLiteral("https://api.varnholm.test/time/utc"));
    const QString prefix = QStringLiteral("HTTPUtils HTTPRequestAsObservable: ");
    struct Case {
        net::HttpOutcome outcome;
        // Quoted in the message for Failed only. When it is empty, the "Error message" and "Stack
        // trace" part is dropped and the sentence ends in a full stop; for aborts and timeouts it
        // is left out.
        QString errorMessage;
        Type type;
        QString message;
    };
    // The last entry casts 42 to an outcome that has no name, to reach the branch for unhandled
    // states, which reports Type::NONE.
    const std::vector<Case> cases = {
        {net::HttpOutcome::Failed, "SSL certificate problem", Type::UNEXPECTED_ERROR,
         prefix + "Request to " + uri.toString() +
             " finished with unexpected error.\n Error message: SSL certificate problem\n Stack trace: "},
        {net::HttpOutcome::Failed, "", Type::UNEXPECTED_ERROR,
         prefix + "Request to " + uri.toString() + " finished with unexpected error."},
        {net::HttpOutcome::Aborted, "aborted", Type::ABORTED_BY_USER,
         prefix + "Request to " + uri.toString() + " aborted by user."},
        {net::HttpOutcome::ConnectTimedOut, "timeout", Type::TIMEOUT_CONNECTING_TO_SERVER,
         prefix + "Time out while connecting to " + uri.toString() + "."},
        {net::HttpOutcome::TimedOut, "timeout", Type::REQUEST_TIMED_OUT,
         prefix + "The request to " + uri.toString() + " timed out while being processed."},
        {net::HttpOutcome(42), "", Type::NONE, prefix + "Unhandled state for request to " + uri.toString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        try {
            // ErrorForResult returns the exception instead of throwing it, so it is rethrown to
            // get at its type. The call never returns normally, so no check for a missing
            // exception is needed.
            std::rethrow_exception(HTTPUtils::ErrorForResult(net::HttpResult{c.outcome, {}, c.errorMessage}, uri));
        } catch (const HttpRequestException& e) {
            EXPECT_EQ(e.Type(), c.type);
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_FALSE(e.ErrorCode.has_value());
        }
    }
}

}  // namespace
}  // namespace varnholm
