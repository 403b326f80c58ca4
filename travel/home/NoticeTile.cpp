/*
 * Turns clicks on the tile's button into a web page opening; the context and language are looked
 * up at each click, and without a context or opener nothing happens.
 */
#include "travel/home/NoticeTile.h"

#include "travel/common/TravelContext.h"

namespace varnholm {

void NoticeTile::OnCreated() {
    clicks_ = _button->Clicked().Subscribe([this](const rx::Unit&) { Open(); });
}

void NoticeTile::Open() {
    const auto context = RunningTravelContext();
    if (!context || !context->openExternal) {
        return;
    }
    const bool finnish = context->texts.LoadedLanguageCode() == QLatin1String("fi");
    context->openExternal(finnish ? context->settings.websiteFinnish : context->settings.websiteEnglish);
}

}  // namespace varnholm
