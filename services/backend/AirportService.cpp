#include "services/backend/AirportService.h"

#include <QRegularExpression>

namespace varnholm {

QStringList AirportService::GetSearchTerms() const {
    QStringList terms;
    if (!Name.isNull()) {
        // Every blank character cuts, so two blanks in a row leave an empty word between them.
        static const QRegularExpression blank(QStringLiteral("\\s"));
        terms = Name.split(blank);
    }
    if (Keywords) {
        for (const QString& keyword : *Keywords) {
            terms.append(keyword);
        }
    }
    return terms;
}

}  // namespace varnholm
