/*
 * Builds the text keys of a form's result screens from the form's name while the view model is
 * constructed. Titles get a key in every case, but a description gets one only if the package has
 * a text for it.
 */
#include "ui/forms/FormPresenterBaseVM.h"

#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/LocalizationPackage.h"

namespace varnholm {
namespace {

std::optional<QString> KeyIfPresent(const LocalizationPackage& package, const QString& key) {
    return package.Text(key) ? std::optional<QString>(key) : std::nullopt;
}

}  // namespace

// For a form named Login the success title key becomes Login.SuccessPresenter.Title, stored even
// if the package has no such text.
FormPresenterBaseVM::FormPresenterBaseVM(QString formName, const LocalizationPackage& package)
    : FormName(formName),
      SuccessTitleTextKey(formName + QStringLiteral(".SuccessPresenter.Title")),
      SuccessDescriptionTextKey(KeyIfPresent(package, formName + QStringLiteral(".SuccessPresenter.Description"))),
      ProgressDescriptionTextKey(KeyIfPresent(package, formName + QStringLiteral(".ProgressPresenter.Description"))),
      FailTitleTextKey(formName + QStringLiteral(".FailPresenter.Title")),
      FailDescriptionTextKey(KeyIfPresent(package, formName + QStringLiteral(".FailPresenter.Description"))) {}

FormPresenterBaseVM::FormPresenterBaseVM(QString formName)
    : FormPresenterBaseVM(std::move(formName), LocalizationManager::Instance()->Package()) {}

}  // namespace varnholm
