/*
 * Joins the two sign-up pages: Next on the first opens the second, and Next there sends one
 * request made from both.
 */
#include "account/signup/SignUpPresenterVM.h"

namespace varnholm {

// Both pages receive copies of the context before it is moved into context_. That holds because
// context_ is declared after them, and members are initialised in order of declaration.
SignUpPresenterVM::SignUpPresenterVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType)
    : NameVM(std::make_shared<SignUpNameVM>(context)),
      EmailPasswordVM(std::make_shared<SignUpEmailPasswordVM>(context, returnPresenterType)),
      context_(std::move(context)) {
    NameVM->NextButtonVM->OnClickAction = [this] { Navigate(EmailPasswordVM); };
    EmailPasswordVM->NextButtonVM->OnClickAction = [this] { SignUp(); };
    Navigate(NameVM);
}

// Reads the fields at the moment of the call, so names changed after going back to page 1 are
// included.
RegisterUserRequest SignUpPresenterVM::MakeRequest() const {
    RegisterUserRequest request;
    request.ClientId = context_->session.ClientId();
    request.Email = EmailPasswordVM->Email();
    request.Password = EmailPasswordVM->Password();
    request.FirstNames = NameVM->FirstNames();
    request.LastName = NameVM->LastName();
    request.PhoneNumber = NameVM->PhoneNumber();
    return request;
}

void SignUpPresenterVM::SignUp() {
    EmailPasswordVM->SignUp(MakeRequest());
}

}  // namespace varnholm
