#pragma once

#include "ui/notices/WebNoticeVM.h"

namespace varnholm::shopping {

/// The lounge notice: lounges are booked on the operator's web site, and its button opens the
/// lounge page in the browser, signed in when the traveller is logged in.
class LoungesEndOfLifeVM : public WebNoticeVM {
public:
    explicit LoungesEndOfLifeVM(Environment environment);
};

/// Pushes the lounge notice, fed by the running app's website settings and sign-in hand-off.
void OpenLoungeNotice();

}  // namespace varnholm::shopping
