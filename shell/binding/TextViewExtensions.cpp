#include "shell/binding/TextViewExtensions.h"

#include "platform/rx/CombineLatest.h"
#include "platform/text/Format.h"
#include "shell/localisation/LocalizationPackage.h"

namespace varnholm::TextViewExtensions {

QString ResolveText(const std::optional<QString>& text, const std::optional<QString>& key,
                    const std::optional<QStringList>& parameters, const LocalizationPackage& package) {
    QString resolved;
    if (text) {
        resolved = *text;
    } else {
        const QString lookup = key.value_or(QString());
        resolved = lookup.isEmpty() ? QString() : package.Text(lookup).value_or(lookup);
    }
    if (parameters && !parameters->isEmpty()) {
        resolved = text::FormatList(resolved, *parameters);
    }
    return resolved;
}

rx::Disposable BindStrings(ITextViewModel& viewModel, const LocalizationPackage& package,
                           std::function<void(const QString&)> setText) {
    return rx::CombineLatest(viewModel.TextKey().AsObservable(), viewModel.TextParameters().AsObservable(),
                             viewModel.Text().AsObservable())
        .Subscribe([&package, setText = std::move(setText)](const auto& values) {
            const auto& [key, parameters, text] = values;
            setText(ResolveText(text, key, parameters, package));
        });
}

}  // namespace varnholm::TextViewExtensions
