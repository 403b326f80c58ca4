/*
 * Fills a news row from a post and blanks it again, so that a reused row shows nothing of its last
 * post.
 */
#include "travel/news/NewsListItemView.h"

#include "travel/common/Palette.h"
#include "travel/common/TravelContext.h"

namespace varnholm {

void NewsListItemView::Init(const NewsPost& news, NewsItemType type) {
    _bar->SetColor(PaletteColor(type == NewsItemType::CRITICAL ? ColorName::Alert : ColorName::QuendraMain));
    // The post's own time, as the backend wrote it.
    const auto context = RunningTravelContext();
    // Without a running app there are no formats to ask, so the time falls back to a fixed pattern
    // such as 09:05.
    _timeText->SetText(context ? context->formats.HoursAndMinutesString(news.StartDate)
                               : news.StartDate.toString(QStringLiteral("HH:mm")));
    _titleText->SetText(news.Title);
}

void NewsListItemView::ResetObject() {
    _bar->SetColor(Qt::white);
    _timeText->SetText(QString());
    _titleText->SetText(QString());
}

}  // namespace varnholm
