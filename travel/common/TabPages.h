#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"
#include "platform/scene/Templates.h"
#include "ui/controls/TabPageVM.h"

#include <QList>
#include <QString>

#include <vector>

namespace varnholm {

/// The pages of a tabbed screen, one for each tab of its view model.
using TabPageObjects = QList<scene::ScenePtr<scene::SceneObject>>;

/// Destroys the pages built before and builds one from `pageTemplate` under `parent` for each tab,
/// its `PageControl` bound to the tab's content. No tabs leaves no pages.
template <class PageControl>
void RebuildTabPages(TabPageObjects& pages, const std::vector<TabVM>& tabs, scene::SceneObject& parent,
                     const QString& pageTemplate) {
    for (const auto& page : pages) {
        if (page) {
            page->Destroy();
        }
    }
    pages.clear();
    scene::Scene* scene = parent.GetScene();
    if (!scene) {
        return;
    }
    for (const TabVM& tab : tabs) {
        scene::SceneObject* page = scene->GetTemplates().Instantiate(pageTemplate, &parent);
        if (!page) {
            continue;
        }
        page->GetComponent<PageControl>()->SetUntypedViewModel(tab.ContentVM);
        pages.append(page);
    }
}

}  // namespace varnholm
