#pragma once

#include "ui/forms/FormPageView.h"

namespace varnholm {

/// A page of the profile form that fills the fields it holds from the signed-in profile: the
/// picture, the names, the phone number and the e-mail address. It counts as a step of its form.
class EditProfileFormPageView : public FormPageView {
    Q_OBJECT

protected:
    /// Without a profile the fields stay as they are.
    void AutopopulateFieldsInternal() override;
};

}  // namespace varnholm
