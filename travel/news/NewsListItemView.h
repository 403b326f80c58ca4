#pragma once

#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/screens/View.h"

namespace varnholm {

/// A pooled news row: a coloured bar for its kind, the post's time and its title.
class NewsListItemView : public View {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* bar MEMBER _bar REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* timeText MEMBER _timeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER _titleText REQUIRED)

public:
    enum class NewsItemType { TRAFFIC = 0, CRITICAL = 1 };

    void Init(const NewsPost& news, NewsItemType type);
    /// Makes the row blank again before it goes back to its pool.
    void ResetObject();

private:
    widgets::Picture* _bar = nullptr;
    widgets::TextElement* _timeText = nullptr;
    widgets::TextElement* _titleText = nullptr;
};

}  // namespace varnholm
