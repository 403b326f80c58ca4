/*
 * Builds the terms-of-use address from a context's settings, and finds the running app's context
 * through the current registry.
 */
#include "travel/common/TravelContext.h"

#include "platform/text/Format.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {

QUrl TermsOfUseUrl(const TravelContext& context) {
    const QString language = context.texts.LoadedLanguageCode();
    const TravelContext::Settings& settings = context.settings;
    const QString page =
        language == QLatin1String("fi") ? settings.termsOfUsePageFinnish : settings.termsOfUsePageEnglish;
    // For "fi" the Finnish page goes into {1}; a language such as "sv" still puts its own code
    // into {0}, but with the English page.
    return QUrl(text::Format(settings.termsOfUsePattern, language, page));
}

std::shared_ptr<TravelContext> RunningTravelContext() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<TravelContext>() : nullptr;
}

}  // namespace varnholm
