/*
 * Puts received translations on top of the loaded language. Start subscribes to the updates, and
 * each batch goes to UpdateLocalizationData, which picks the set for the loaded language, drops it
 * unless it is newer than the built-in and last accepted versions, and passes it on to be appended
 * and announced. Independently, OnFrame waits for the package to have a language, applies the
 * override and raises _languageInitialized.
 */
#include "shell/localisation/LocalizationManager.h"

#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {

// The package is kept by reference and must outlive the manager; the version list is moved in.
LocalizationManager::LocalizationManager(LocalizationPackage& package, SupportedAppLanguage languageOverride,
                                         std::vector<LocalizationVersionData> baseLocalizationVersionData)
    : package_(package),
      _languageOverride(languageOverride),
      _baseLocalizationVersionData(std::move(baseLocalizationVersionData)) {}

std::shared_ptr<LocalizationManager> LocalizationManager::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<LocalizationManager>() : nullptr;
}

void LocalizationManager::Start(const rx::Observable<TranslationSets>& updates, const std::function<void()>& fetchAll) {
    // Subscribing comes before fetching, so that a result delivered during fetchAll is not missed.
    // The handler captures this, so the subscription must not outlive the manager.
    updates_ = updates.Subscribe([this](const TranslationSets& sets) { UpdateLocalizationData(&sets); });
    if (fetchAll) {
        fetchAll();
    }
}

void LocalizationManager::OnFrame() {
    // Polls until the package reports a language; once the flag is set, later frames return here.
    if (_languageInitialized.Value() || package_.LoadedLanguageCode().isEmpty()) {
        return;
    }
    if (_languageOverride != SupportedAppLanguage::Unknown) {
        // An override without a two-letter code leaves the loaded language in place, and
        // initialization still completes.
        if (const auto code = SupportedAppLanguageExtensions::To2LetterCode(_languageOverride)) {
            Debug::LogFormat(QStringLiteral("LocalizationManager: Overriding language to {0}"), {*code});
            package_.ChangeLanguage(*code);
        }
    }
    // Raised after the override, so that whoever waits for it does not start with the language
    // about to be replaced.
    _languageInitialized.SetValue(true);
}

void LocalizationManager::UpdateLocalizationData(const TranslationSets* sets) {
    if (!sets) {
        return;
    }
    const SupportedAppLanguage loaded =
        SupportedAppLanguageExtensions::ToSupportedAppLanguage(package_.LoadedLanguageCode());
    std::shared_ptr<const LocalizedStringData> set;
    for (const auto& candidate : *sets) {
        // The first set for the loaded language wins; sets for other languages are ignored.
        if (candidate && candidate->LanguageCode == loaded) {
            set = candidate;
            break;
        }
    }
    // If the loaded language itself maps to Unknown, a set marked Unknown can match in the loop,
    // so a match alone is not enough.
    if (!set || set->LanguageCode == SupportedAppLanguage::Unknown) {
        Debug::LogError(QStringLiteral(
            "LocalizationManager UpdateLocalizationData: Received invalid localization data. Object was null or had "
            "invalid language code. Skipping."));
        return;
    }
    const QString language = SupportedAppLanguageExtensions::To2LetterCode(set->LanguageCode).value_or(QString());
    for (const LocalizationVersionData& base : _baseLocalizationVersionData) {
        // Equal versions are skipped as well: with a base version of 5, a received 5 is dropped
        // and 6 goes on. A language without a base entry passes.
        if (base.languageCode == set->LanguageCode && base.version >= set->Version) {
            Debug::LogFormat(
                QStringLiteral("LocalizationManager UpdateLocalizationData: Base localization version ({0}) is newer "
                               "or as new as received localization data ({1}) for language {2} - skipping"),
                {QString::number(base.version), QString::number(set->Version), language});
            return;
        }
    }
    // The same rule against the last accepted set, so receiving the same version again neither
    // appends nor notifies.
    if (_currentRemoteTranslation && _currentRemoteTranslation->Version >= set->Version) {
        Debug::LogFormat(
            QStringLiteral("LocalizationManager UpdateLocalizationData: Current data has higher version number ({0}) "
                           "than new data ({1}) for language {2}"),
            {QString::number(_currentRemoteTranslation->Version), QString::number(set->Version), language});
        return;
    }
    _currentRemoteTranslation = set;
    if (SupportedAppLanguageExtensions::ToSupportedAppLanguage(package_.LoadedLanguageCode()) == set->LanguageCode) {
        UpdateCurrentlyLoadedLanguageData(*set);
    }
}

void LocalizationManager::UpdateCurrentlyLoadedLanguageData(const LocalizedStringData& set) {
    // Empty data stops here, before anything is appended or any listener is told.
    if (set.Data.isEmpty()) {
        Debug::LogErrorFormat(
            QStringLiteral(
                "LocalizationManager UpdateCurrentlyLoadedLanguage: Language data for language code: {0} was "
                "null or emtpy"),
            {set.LanguageCode == SupportedAppLanguage::English   ? QStringLiteral("English")
             : set.LanguageCode == SupportedAppLanguage::Finnish ? QStringLiteral("Finnish")
                                                                 : QStringLiteral("Unknown")});
        return;
    }
    package_.AppendLanguageData(set.Data);
    // Sent after the append, so that listeners reading their texts again get the new ones.
    onLocalizationDataUpdated_.OnNext(rx::Unit{});
}

QString LocalizationManager::Text(const QString& key) const {
    // A missing text shows its key, which keeps the gap visible on screen.
    return package_.Text(key).value_or(key);
}

}  // namespace varnholm
