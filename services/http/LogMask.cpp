#include "services/http/LogMask.h"

#include <QRegularExpression>

namespace varnholm {
namespace {

struct Rule {
    QRegularExpression pattern;
    QString replacement;
};

const std::vector<Rule>& Rules() {
    static const QString secretName =
        QStringLiteral("[A-Za-z0-9_\\-]*(?:token|password|passwd|pwd|secret)[A-Za-z0-9_\\-]*");
    static const std::vector<Rule> rules = {
        // Identifiers are GUIDs: the device's own, the client's, and any in a path or query.
        {QRegularExpression(
             QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}")),
         QStringLiteral("********-****-****-****-************")},
        // "access_token": "...", "Password":"..." in JSON, with escaped quotes inside the value.
        {QRegularExpression(QStringLiteral("(\"%1\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(secretName),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1\"***\"")},
        // ?token=...&password=... in addresses and form bodies.
        {QRegularExpression(QStringLiteral("((?:^|[?&;\\s])%1=)[^&#\\s]*").arg(secretName),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1***")},
        // Authorization: bearer ..., and any other scheme word before a credential.
        {QRegularExpression(QStringLiteral("(authorization\\s*[:=]\\s*)\\S+(\\s+\\S+)?"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1***")},
        {QRegularExpression(QStringLiteral("(\\bbearer\\s+)[A-Za-z0-9\\-._~+/]+=*"),
                            QRegularExpression::CaseInsensitiveOption),
         QStringLiteral("\\1***")},
    };
    return rules;
}

}  // namespace

QString LogMask::Mask(const QString& text) {
    QString masked = text;
    for (const Rule& rule : Rules()) {
        masked.replace(rule.pattern, rule.replacement);
    }
    return masked;
}

}  // namespace varnholm
