/*
 * Fills a card either from its content and two expand flags, which leaves selection off, the card
 * clickable and its action empty, or from a style.
 */
#include "ui/controls/CardVM.h"

namespace varnholm {

CardVM::CardVM(ViewModelPtr content, bool expandWidth, bool expandHeight)
    : Content(std::move(content)), ExpandWidth(expandWidth), ExpandHeight(expandHeight) {}

CardVM::CardVM(const ICardStyle& style)
    : Content(style.Content),
      ExpandWidth(style.ExpandWidth),
      ExpandHeight(style.ExpandHeight),
      IsSelected(style.IsSelected),
      IsSelectionEnabled(style.IsSelectionEnabled),
      CardClicked(style.CardClicked),
      IsClickable(style.IsClickable) {}

}  // namespace varnholm
