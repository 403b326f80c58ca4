#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/localisation/LocalizationPackage.h"

#include <functional>
#include <memory>
#include <vector>

namespace varnholm {

/// The version of the translations built into the app's language database, per language.
struct LocalizationVersionData {
    SupportedAppLanguage languageCode = SupportedAppLanguage::Unknown;
    int version = 0;
};

using TranslationSets = std::vector<std::shared_ptr<const LocalizedStringData>>;

/// What runs after each merge of remote translations into the loaded language.
using LocalizationDataUpdatedHandler = std::function<void()>;

/// Settles the loaded language (with an optional override) and merges newer translations fetched
/// from the backend into it, announcing each merge. Nothing is written to the device: after a
/// restart the built-in texts apply until a fetch succeeds again. Main thread; owned by the app object.
class LocalizationManager {
public:
    LocalizationManager(LocalizationPackage& package,
                        SupportedAppLanguage languageOverride = SupportedAppLanguage::Unknown,
                        std::vector<LocalizationVersionData> baseLocalizationVersionData = {});
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    static std::shared_ptr<LocalizationManager> Instance();

    LocalizationPackage& Package() const { return package_; }

    /// Becomes true once, when the loaded language is settled.
    const rx::ReactiveProperty<bool>& LanguageInitialized() const { return _languageInitialized; }
    /// Raised after newer remote translations were merged into the loaded language.
    rx::Observable<rx::Unit> OnLocalizationDataUpdated() const { return onLocalizationDataUpdated_.AsObservable(); }
    /// Adds `handler` to the merge announcements for as long as `owner` holds it.
    void OnLocalizationDataUpdated(rx::CompositeDisposable& owner, LocalizationDataUpdatedHandler handler) const {
        onLocalizationDataUpdated_.AsObservable().Subscribe(
            owner, [handler = std::move(handler)](const rx::Unit&) { handler(); });
    }

    /// Follows the translations repository: every delivered array goes to UpdateLocalizationData,
    /// then `fetchAll` asks the repository once, so that the first fetch happens at start.
    void Start(const rx::Observable<TranslationSets>& updates, const std::function<void()>& fetchAll);
    /// The per-frame check: settles the language on the first frame that has one loaded.
    void OnFrame();

    void UpdateLocalizationData(const TranslationSets* sets);
    void UpdateCurrentlyLoadedLanguageData(const LocalizedStringData& set);

    /// The text of a key in the loaded language; the key itself when the language lacks it.
    QString Text(const QString& key) const;

private:
    LocalizationPackage& package_;
    SupportedAppLanguage _languageOverride;
    std::vector<LocalizationVersionData> _baseLocalizationVersionData;
    std::shared_ptr<const LocalizedStringData> _currentRemoteTranslation;
    rx::ReactiveProperty<bool> _languageInitialized{false};
    rx::Subject<rx::Unit> onLocalizationDataUpdated_;
    rx::Disposable updates_;
};

}  // namespace varnholm
