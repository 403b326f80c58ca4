#pragma once

#include "ui/pickers/FrameDelay.h"
#include "ui/pickers/ItemScrollerBase.h"
#include "ui/pickers/NumberCellView.h"
#include "ui/pickers/WheelSelection.h"

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RecyclingList.h"

#include <QColor>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace varnholm {

/// A vertical wheel over an array of values: the value under the centre line is the selected one.
/// It drives a recycling list that snaps a cell to its centre, and announces every new selection.
template <class T>
class ItemScrollerView : public ItemScrollerBase, public widgets::IRecyclingListDataSource {
public:
    using Format = std::function<QString(const T&)>;
    /// A colour for a value, for the centre line (true) or away from it; none keeps the wheel's own.
    using ColorGetter = std::function<std::optional<QColor>(const T&, bool selected)>;

    /// New values and the one to start on. The wheel shows the start two frames later, and that
    /// value counts as selected even when the user never turns the wheel.
    void Init(std::vector<T> values, const T& defaultValue, bool loop, Format format, ColorGetter colorGetter = {}) {
        format_ = std::move(format);
        colorGetter_ = std::move(colorGetter);
        // A wheel too short to fill its window twice would show a value twice at once if it looped.
        const double viewHeight = list_->Object()->Size().y();
        const bool canLoop = loop && double(values.size()) * cellSize_ >= 2 * viewHeight;
        selection_.SetValues(std::move(values), canLoop);
        initialising_ = true;
        list_->SetLoop(canLoop);
        // Without looping, room above the first and below the last value lets each reach the centre line.
        const double margin = canLoop ? 0.0 : std::max(0.0, (viewHeight - cellSize_) / 2);
        list_->SetPaddingTop(margin);
        list_->SetPaddingBottom(margin);
        list_->SetSnapping(true);
        list_->SetSnapOffsets(0.5, 0.5, 0.5);
        scrolled_ = list_->Scrolled().Subscribe([this](const double&) { OnScrolled(); });
        list_->SetDataSource(this);
        list_->ReloadData(false);
        list_->Object()->SetActive(true);
        SetValue(defaultValue);
    }

    /// Selects a value two frames from now; one that is not among the values selects the first.
    void SetValue(const T& value) {
        const auto index = static_cast<int>(selection_.IndexOf(value));
        pendingSet_ = AfterFrames(*GetScene(), 2, [this, index] { ShowInitial(index); });
    }

    rx::Observable<T> SelectedValueAsObservable() const { return selection_.SelectedValueAsObservable(); }
    const T& CurrentValue() const { return selection_.CurrentValue(); }
    const std::vector<T>& Values() const { return selection_.Values(); }
    widgets::RecyclingList* List() const { return list_; }

    int GetNumberOfCells(widgets::RecyclingList&) override { return static_cast<int>(selection_.Values().size()); }
    double GetCellViewSize(widgets::RecyclingList&, int) override { return cellSize_; }

    scene::SceneObject* GetCellView(widgets::RecyclingList& list, int dataIndex, int) override {
        const T& value = selection_.ValueAt(static_cast<std::size_t>(dataIndex));
        QColor color = color_;
        QColor selectedColor = selectedColor_;
        if (colorGetter_) {
            color = colorGetter_(value, false).value_or(color_);
            selectedColor = colorGetter_(value, true).value_or(selectedColor_);
        }
        scene::SceneObject* cell = list.GetCellView(cellTemplate_);
        if (auto* view = cell->GetComponent<NumberCellView>()) {
            view->Init(format_ ? format_(value) : QString(), list.Object(), fontSize_, selectedColor, color);
        }
        return cell;
    }

protected:
    /// Runs after every new selection; for subclasses that show more than the cells.
    virtual void OnValueChanged() {}

    void OnDestroying() override {
        pendingSet_.Dispose();
        scrolled_.Dispose();
        selectionChanges_.Dispose();
        if (list_) {
            list_->SetDataSource(nullptr);
        }
    }

    void OnCreated() override {
        selectionChanges_ = selection_.SelectedValueAsObservable().Subscribe([this](const T&) { OnValueChanged(); });
    }

private:
    void ShowInitial(int index) {
        if (selection_.Values().empty()) {
            return;
        }
        list_->JumpToDataIndex(index, 0.5, 0.5, true, 0);
        // A jump that did not move the list reports no scroll, so the flag is cleared here.
        initialising_ = false;
        selection_.TakeInitial(static_cast<std::size_t>(index));
    }

    void OnScrolled() {
        if (initialising_) {
            initialising_ = false;
            return;
        }
        const int index = list_->DataIndexAtSnapPosition();
        if (index >= 0) {
            selection_.TakeSelected(static_cast<std::size_t>(index));
        }
    }

    WheelSelection<T> selection_{SelectableTest()};
    Format format_;
    ColorGetter colorGetter_;
    bool initialising_ = false;
    rx::Disposable pendingSet_;
    rx::Disposable scrolled_;
    rx::Disposable selectionChanges_;

    static typename WheelSelection<T>::SelectableTest SelectableTest() {
        if constexpr (requires(const T& v) { v.has_value(); }) {
            return [](const T& value) { return value.has_value(); };
        } else {
            return {};
        }
    }
};

}  // namespace varnholm
