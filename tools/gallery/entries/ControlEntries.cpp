/*
 * Builds the gallery's sheets of controls, where one picture shows a control in several named
 * states. View-model controls go through OpenSheet, which stacks captions and models in a
 * scrolling column and lets the view factory draw them; parts that exist as templates go through
 * OpenTemplateSheet, which places each at a computed height and then runs its set-up function.
 * TabPage uses neither and is drawn straight on the scene root. The Add...Sheets functions only
 * append entries, and the controls are made when an entry is opened. HoldPressed must follow
 * OpenSheet, because it searches the scene for a control already drawn.
 */
#include "tools/gallery/GalleryEntries.h"

#include "ui/behaviours/NumberSelector.h"
#include "ui/controls/ButtonControl.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ButtonListItemVM.h"
#include "ui/controls/CardVM.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/ControlTexts.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/InfoCardVM.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/NavigationTileControlVM.h"
#include "ui/controls/ScrollViewControlViewModel.h"
#include "ui/controls/ShoppingLeftRightFooterVM.h"
#include "ui/controls/SideContentButtonVM.h"
#include "ui/controls/TabPageVM.h"
#include "ui/controls/TitleBarVM.h"
#include "ui/controls/TupleVM.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressControlVM.h"
#include "ui/progress/ProgressView.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/CardStyle.h"
#include "ui/styles/CheckboxStyle.h"
#include "ui/styles/ColorDefinitions.h"
#include "ui/styles/ImageStyle.h"
#include "ui/styles/InputFieldStyle.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TabPageStyle.h"

#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

#include <memory>

namespace varnholm::gallery {
namespace {

using Items = std::vector<ViewModelPtr>;

/// A sample text of the sheets in the loaded language.
QString Sample(const char* name) {
    // CardGate, for example, is looked up as Controls.Gallery.CardGate, so a new sample needs its
    // text in the language files under that prefix.
    return ControlTexts::Translate(QStringLiteral("Controls.Gallery.") + QLatin1String(name));
}

/// A small grey caption that names the state shown below it, in the loaded language.
ViewModelPtr Caption(const char* name) {
    LabelStyle style;
    // FooterNormal becomes Controls.Gallery.Caption.FooterNormal. The joined byte array is a
    // temporary that lives until the end of this statement, which is long enough for Sample to
    // read it.
    style.Text = Sample((QByteArrayLiteral("Caption.") + name).constData());
    style.FontSize = 12;
    style.ColorName = ColorName::TextDim;
    style.FontStyles = FontStyles::UpperCase;
    style.TextAlignment = TextAlignmentOptions::MidlineLeft;
    // Stretched over the column while the text stays at the left, so that captions line up
    // whatever the width of the control below.
    style.HorizontalAlignment = HorizontalAlignment::Stretch;
    return std::make_shared<LabelControlViewModel>(style);
}

/// A sheet over the whole window on the light grey page: the class name, then each state with
/// its caption, in one scrolling column.
void OpenSheet(App& app, const QString& title, Items items) {
    auto* sheet = new scene::SceneObject();
    sheet->SetName(QStringLiteral("ControlSheet"));
    // Attached to the scene root and not to the navigation, so the sheet covers whatever screen
    // the app shows and is no page of its own.
    sheet->SetParent(app.GetScene().Root());
    sheet->FillParent();
    sheet->AddComponent<widgets::Picture>()->SetColor(QColor(0xF2, 0xF4, 0xF7));
    auto* heading = new scene::SceneObject();
    heading->SetParent(sheet);
    // Anchored along the top edge, where y is 1 and positions below it are negative. The size is
    // relative to the parent's width: -32 leaves 16 at each side, so a window 375 wide gets a
    // heading of 343.
    heading->SetAnchors({0, 1}, {1, 1});
    heading->SetPivot({0.5, 1});
    heading->SetSizeDelta({-32, 28});
    heading->SetAnchoredPosition({0, -20});
    auto* text = heading->AddComponent<widgets::TextElement>();
    text->SetFontFamily(QStringLiteral("Inter"));
    text->SetFontSize(20);
    text->SetColor(QColor(0x0C, 0x26, 0x45));
    text->SetText(title);
    auto* body = new scene::SceneObject();
    body->SetParent(sheet);
    // The heading covers 20 to 48 from the top, so 56 leaves a gap of 8 before the column starts.
    // A larger heading needs this number raised with it.
    body->FillParent({0, 0, 56, 0});
    // The items are moved into the column, so the list is empty from here on; a caller that needs
    // a model later, as for HoldPressed, keeps its own pointer.
    auto column = std::make_shared<StackLayoutViewModel>(std::move(items));
    column->Padding.SetValue(RectOffset{16, 16, 8, 24});
    column->Spacing.SetValue(14);
    // Each part as high as it asks to be, whatever its own vertical alignment.
    column->ForceControlChildHeight.SetValue(true);
    auto scroll = std::make_shared<ScrollViewControlViewModel>(column, false, true);
    // Drawing the scroll view draws the column and its parts with it, so the models need no call
    // of their own.
    app.Navigation().ViewFactory().Instantiate(scroll, body);
}

/// A sheet of template-built parts: each band gets a caption and a part made from `path`, which
/// `setUp` brings to the state the caption names.
struct Band {
    // Text that is already translated, not a key; the sheet turns it into capitals.
    QString caption;
    QString path;
    // Called without a check whenever the template could be made, so a band with nothing to set up
    // still has to give an empty function.
    std::function<void(scene::SceneObject*)> setUp;
    // Height of the part's area alone; the caption above it and the gap below it are added by the
    // sheet.
    double height = 120;
};

// Places the bands from top to bottom with a running offset. There is no scroll view here, so the
// heights have to fit the window: the ProgressView sheet, with 130, 100 and 150, ends its last
// area at 538.
void OpenTemplateSheet(App& app, const QString& title, const std::vector<Band>& bands) {
    scene::Scene& scene = app.GetScene();
    auto* sheet = new scene::SceneObject();
    sheet->SetName(QStringLiteral("ControlSheet"));
    sheet->SetParent(scene.Root());
    sheet->FillParent();
    sheet->AddComponent<widgets::Picture>()->SetColor(QColor(0xF2, 0xF4, 0xF7));
    // Draws one line of text whose distance is counted downwards from the top edge; the sign is
    // turned here because positions below the top are negative. The line is 8 higher than its font
    // size.
    auto text = [sheet](const QString& value, double top, double size, const QColor& color) {
        auto* line = new scene::SceneObject();
        line->SetParent(sheet);
        line->SetAnchors({0, 1}, {1, 1});
        line->SetPivot({0.5, 1});
        line->SetSizeDelta({-32, size + 8});
        line->SetAnchoredPosition({0, -top});
        auto* element = line->AddComponent<widgets::TextElement>();
        element->SetFontFamily(QStringLiteral("Inter"));
        element->SetFontSize(size);
        element->SetColor(color);
        element->SetText(value);
    };
    text(title, 24, 20, QColor(0x0C, 0x26, 0x45));
    double top = 64;
    for (const Band& band : bands) {
        text(band.caption.toUpper(), top, 12, QColor(0x4A, 0x5A, 0x6E));
        auto* area = new scene::SceneObject();
        area->SetParent(sheet);
        area->SetAnchors({0, 1}, {1, 1});
        area->SetPivot({0.5, 1});
        area->SetSizeDelta({-32, band.height});
        // The caption line is 12 + 8 = 20 high, so 22 starts the part 2 below it.
        area->SetAnchoredPosition({0, -(top + 22)});
        // Without a usable template the caption stays and its area is left empty, and the other
        // bands keep their places.
        if (scene::SceneObject* part = scene.GetTemplates().Instantiate(band.path, area)) {
            band.setUp(part);
        }
        // 36 is the 22 above the part plus a gap of 14. With a height of 120 the first caption is
        // at 64, its part runs from 86 to 206, and the next caption is at 220.
        top += band.height + 36;
    }
}

/// Holds a finger down on the button of `button` once the sheet has settled, so that the picture
/// shows its pressed look.
void HoldPressed(App& app, const std::shared_ptr<ButtonControlViewModel>& button) {
    // Shared with the callback, which needs the handle to end its own subscription and is created
    // before the handle has its value.
    auto frames = std::make_shared<rx::Disposable>();
    // Held weakly, so that waiting for the frames does not keep the button alive if its sheet is
    // closed first.
    std::weak_ptr<ButtonControlViewModel> weak = button;
    // A plain pointer: the app has to live until the callback has run.
    App* running = &app;
    *frames = app.GetScene().Frames().EveryFrame([frames, weak, running, count = 0](const scene::FrameInfo&) mutable {
        // Lets 29 frames pass and acts on the 30th, when layout has given the button its size and
        // place; the press is aimed at that place.
        if (++count < 30) {
            return;
        }
        // Stopped before the press is sent, so the button is pressed once and not again on later
        // frames.
        frames->Dispose();
        const auto model = weak.lock();
        for (ButtonControl* control : running->GetScene().Root()->GetComponentsInChildren<ButtonControl>()) {
            // The model is the link between the sheet's list and the drawn control, so buttons
            // with the same text are told apart.
            if (control->ViewModel() == model) {
                scene::SceneObject* object = control->Object();
                // The middle of the button, half its width and height, turned from its own
                // coordinates into those of the window.
                const QPointF point = object->LocalToWindow({object->Size().x() / 2, object->Size().y() / 2});
                QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                // A press without a release, which is what leaves the button looking held. It goes
                // through the window like real input, so anything lying over the button would get
                // it instead.
                QCoreApplication::sendEvent(&running->Window(), &press);
            }
        }
    });
}

// Gives back the same button, so that it can be disabled in the middle of a list of items.
std::shared_ptr<ButtonControlViewModel> Disabled(std::shared_ptr<ButtonControlViewModel> button) {
    button->IsEnabled.SetValue(false);
    return button;
}

void AddButtonSheets(std::vector<Entry>& entries) {
    entries.push_back(
        {"ButtonControl", [](App& app) {
             auto key = QStringLiteral("Generic.Button.Next");
             auto retry = QStringLiteral("Generic.Button.Retry");
             // Kept in a variable because the same object has to go both into the sheet and to
             // HoldPressed, which finds the drawn button by it.
             auto pressed = std::make_shared<ButtonControlViewModel>(FooterButtonStyle(key));
             OpenSheet(
                 app, QStringLiteral("ButtonControl"),
                 {Caption("FooterNormal"), std::make_shared<ButtonControlViewModel>(FooterButtonStyle(key)),
                  Caption("FooterPressed"), pressed, Caption("FooterDisabled"),
                  Disabled(std::make_shared<ButtonControlViewModel>(FooterButtonStyle(key))), Caption("HollowNormal"),
                  std::make_shared<ButtonControlViewModel>(HollowBlueButtonStyle(retry)), Caption("HollowDisabled"),
                  Disabled(std::make_shared<ButtonControlViewModel>(HollowBlueButtonStyle(retry))), Caption("Link"),
                  std::make_shared<ButtonControlViewModel>(
                      LinkButtonStyle(QStringLiteral("Generic.Button.Back"), {}))});
             // After OpenSheet, so that the button is in the scene by the time the frames have
             // passed.
             HoldPressed(app, pressed);
         }});
    entries.push_back({"IconButtonControl", [](App& app) {
                           // Varies text, icon, side and enabled state and keeps colours and
                           // spacing equal, so the states differ in nothing else. An empty text
                           // key gives the button with an icon alone.
                           auto make = [](const QString& key, const QString& icon, IconPosition position,
                                          bool enabled) {
                               IconButtonStyle style;
                               style.TextKey = key;
                               style.IconPath = icon;
                               style.IconPosition = position;
                               style.IsEnabled = enabled;
                               style.BackgroundColor = ColorName::BrightBlue;
                               style.ForegroundColor = ColorName::BrightBlue;
                               style.IconSpacing = 8;
                               return std::make_shared<IconButtonControlViewModel>(style);
                           };
                           OpenSheet(app, QStringLiteral("IconButtonControl"),
                                     {Caption("IconBefore"),
                                      make(QStringLiteral("Controls.Gallery.ShowPassword"),
                                           QStringLiteral("ui/icon-eye"), IconPosition::Left, true),
                                      Caption("IconAfter"),
                                      make(QStringLiteral("Generic.Button.Next"), QStringLiteral("ui/icon-arrow-right"),
                                           IconPosition::Right, true),
                                      Caption("Disabled"),
                                      make(QStringLiteral("Generic.Button.Next"), QStringLiteral("ui/icon-arrow-right"),
                                           IconPosition::Right, false),
                                      Caption("IconOnly"),
                                      make(QString(), QStringLiteral("ui/icon-close"), IconPosition::Left, true)});
                       }});
}

void AddInputSheets(std::vector<Entry>& entries) {
    entries.push_back(
        {"InputFieldControl", [](App& app) {
             const auto email = [](const QString& text) { return text.contains(u'@'); };
             auto empty = std::make_shared<InputFieldControlViewModel>(QStringLiteral("Controls.Gallery.Email"), email,
                                                                       false, false);
             auto filled = std::make_shared<InputFieldControlViewModel>(QStringLiteral("Controls.Gallery.CardName"),
                                                                        QStringLiteral("Aino Virtanen"), false, false);
             // The last argument is true for this field alone: it is the one shown with focus. The
             // message key set next is what the field has to say about its failed check.
             auto invalid = std::make_shared<InputFieldControlViewModel>(
                 QStringLiteral("Controls.Gallery.Email"), email, QStringLiteral("aino.virtanen"), false, true);
             invalid->ValidationMessageKey.SetValue(QStringLiteral("Form.Error.InvalidEmail"));
             auto valid = std::make_shared<InputFieldControlViewModel>(QStringLiteral("Controls.Gallery.Email"), email,
                                                                       QStringLiteral("aino@example.fi"), false, false);
             // Focus comes and goes once, as when a user has typed and moved on; the field ends
             // without focus, which stays with the invalid one.
             valid->HasFocus.SetValue(true);
             valid->HasFocus.SetValue(false);
             // The third argument is what makes this field read-only; the filled one above is
             // built the same way with false.
             auto readOnly = std::make_shared<InputFieldControlViewModel>(QStringLiteral("Controls.Gallery.PromoCode"),
                                                                          QStringLiteral("SUMMER25"), true, false);
             // Built from a style, unlike the others, because it also sets a content type and an
             // icon that can be clicked.
             InputFieldStyle password;
             password.LabelLocalizedKey = QStringLiteral("Controls.Gallery.Password");
             password.Text = QStringLiteral("secret");
             password.ContentType = InputContentType::Password;
             password.Icon = QStringLiteral("ui/icon-eye");
             password.IsIconClickable = true;
             OpenSheet(app, QStringLiteral("InputFieldControl"),
                       // The focused field comes last: its message stands under it, where a form leaves room.
                       {Caption("Empty"), empty, Caption("WithText"), filled, Caption("Valid"), valid,
                        Caption("ReadOnly"), readOnly, Caption("PasswordIconButton"),
                        std::make_shared<InputFieldControlViewModel>(password), Caption("FocusedInvalid"), invalid});
         }});
    entries.push_back({"CheckboxControl", [](App& app) {
                           // Takes just the text and the tick; the rarer settings are made on the
                           // returned model below, so the plain states stay one line each.
                           auto make = [](const QString& key, bool checked) {
                               CheckboxStyle style;
                               style.TextKey = key;
                               style.IsChecked = checked;
                               return std::make_shared<CheckboxControlViewModel>(style);
                           };
                           auto withLink = make(QStringLiteral("Controls.Gallery.AcceptTerms"), false);
                           withLink->LinkTextKey.SetValue(QStringLiteral("Controls.Gallery.TermsLink"));
                           auto hidden = make(QStringLiteral("Controls.Gallery.RememberMe"), false);
                           // Hides the box and leaves the text, which is the state captioned
                           // TextOnly.
                           hidden->HideCheckbox.SetValue(true);
                           auto centred = make(QStringLiteral("Controls.Gallery.RememberMe"), true);
                           // Moves the content within the control, so this one is ticked like the
                           // Checked sample but stands in the middle.
                           centred->HorizontalContentAlignment.SetValue(HorizontalAlignment::Center);
                           OpenSheet(app, QStringLiteral("CheckboxControl"),
                                     {Caption("Unchecked"), make(QStringLiteral("Controls.Gallery.RememberMe"), false),
                                      Caption("Checked"), make(QStringLiteral("Controls.Gallery.RememberMe"), true),
                                      Caption("WithLink"), withLink, Caption("TextOnly"), hidden, Caption("Centred"),
                                      centred});
                       }});
}

void AddPictureSheets(std::vector<Entry>& entries) {
    entries.push_back({"ImageControl", [](App& app) {
                           // Keeps the proportions of the picture inside the given width and
                           // height, so a file of another shape is not stretched.
                           auto picture = [](const QString& path, float width, float height) {
                               ImageStyle style;
                               style.ImagePath = path;
                               style.PreferredWidth = width;
                               style.PreferredHeight = height;
                               style.PreserveAspectRatio = true;
                               return std::make_shared<ImageControlViewModel>(style);
                           };
                           // No image path at all: the control is a bar of one colour, 343 by 8.
                           ImageStyle plain;
                           plain.IsSimpleColor = true;
                           plain.ImageColor = ColorName::BrightBlue;
                           plain.PreferredWidth = 343;
                           plain.PreferredHeight = 8;
                           // The same kind of icon file as elsewhere, but with a colour of its own
                           // laid over it.
                           ImageStyle tinted;
                           tinted.ImagePath = QStringLiteral("ui/icon-info");
                           tinted.ImageColor = ColorName::AccentOrange;
                           tinted.PreferredWidth = 32;
                           tinted.PreferredHeight = 32;
                           tinted.PreserveAspectRatio = true;
                           // The last sample names a picture that does not exist on purpose, to
                           // show what the control does with an unknown path; do not add a file of
                           // that name.
                           OpenSheet(
                               app, QStringLiteral("ImageControl"),
                               {Caption("PictureProportions"), picture(QStringLiteral("travel/tile-lounge"), 343, 150),
                                Caption("TintedIcon"), std::make_shared<ImageControlViewModel>(tinted),
                                Caption("PlainColour"), std::make_shared<ImageControlViewModel>(plain),
                                Caption("UnknownPicture"), picture(QStringLiteral("ui/no-such-picture"), 64, 64)});
                       }});
}

// Takes text that is ready to show, where the label styles below use a TextKey to be looked up.
// Callers translate first, mostly through Sample.
std::shared_ptr<LabelControlViewModel> Text(const QString& text, float size = 15) {
    LabelStyle style;
    style.Text = text;
    style.FontSize = size;
    style.TextAlignment = TextAlignmentOptions::MidlineLeft;
    style.HorizontalAlignment = HorizontalAlignment::Stretch;
    return std::make_shared<LabelControlViewModel>(style);
}

void AddLabelSheets(std::vector<Entry>& entries) {
    entries.push_back({"LabelControl", [](App& app) {
                           LabelStyle plain;
                           plain.TextKey = QStringLiteral("Controls.Gallery.TileDescription");
                           plain.FontSize = 15;
                           plain.HorizontalAlignment = HorizontalAlignment::Stretch;
                           // Copied after the plain style is complete, so it has the same text and
                           // alignment and differs in colour and size. A change to the plain style
                           // above carries over.
                           LabelStyle dim = plain;
                           dim.ColorName = ColorName::TextDim;
                           dim.FontSize = 13;
                           VoucherLabelStyle voucher;
                           voucher.TextKey = QStringLiteral("Controls.Gallery.TileButton");
                           voucher.FontSize = 15;
                           // FormTitle and CartLine use the app's own style presets, so a change
                           // to those shows here. The title preset is given a key, while the cart
                           // line gets text already translated.
                           OpenSheet(
                               app, QStringLiteral("LabelControl"),
                               {Caption("FormTitle"),
                                std::make_shared<LabelControlViewModel>(
                                    FormTitleLabelStyle(QStringLiteral("Controls.Gallery.LoungeBooking"))),
                                Caption("WrappedText"), std::make_shared<LabelControlViewModel>(plain),
                                Caption("DimText"), std::make_shared<LabelControlViewModel>(dim), Caption("CartLine"),
                                std::make_shared<LabelControlViewModel>(
                                    ShoppingCartLabelStyle(Sample("Subtotal"), TextAlignmentOptions::MidlineLeft,
                                                           HorizontalAlignment::Left, 14, Fonts::SemiBold)),
                                Caption("Voucher"), std::make_shared<LabelControlViewModel>(voucher)});
                       }});
}

void AddContainerSheets(std::vector<Entry>& entries) {
    entries.push_back({"CardControl", [](App& app) {
                           // The three flags give the four states: Normal cannot be selected,
                           // Selectable and Selected differ in the second flag, and Disabled could
                           // be selected but cannot be clicked.
                           auto card = [](const QString& text, bool selectable, bool selected, bool clickable) {
                               CardStyle style;
                               style.Content = Text(text);
                               style.IsSelectionEnabled = selectable;
                               style.IsSelected = selected;
                               style.IsClickable = clickable;
                               // Keeps the card from being widened by its own setting; the sheet's
                               // column decides the rest.
                               style.ExpandWidth = false;
                               return std::make_shared<CardVM>(style);
                           };
                           OpenSheet(app, QStringLiteral("CardControl"),
                                     {Caption("Normal"), card(Sample("CardGate"), false, false, true),
                                      Caption("Selectable"), card(Sample("CardEconomy"), true, false, true),
                                      Caption("Selected"), card(Sample("CardPremium"), true, true, true),
                                      Caption("Disabled"), card(Sample("CardFull"), true, false, false)});
                       }});
    entries.push_back({"ButtonListItem", [](App& app) {
                           // The actions are empty because the sheet shows looks and leads
                           // nowhere. The last argument switches the arrow, and two rows with it
                           // stand together to show how they follow each other.
                           OpenSheet(app, QStringLiteral("ButtonListItem"),
                                     {Caption("WithArrow"),
                                      std::make_shared<ButtonListItemVM>(
                                          QStringLiteral("TermsOfUse"), [] {}, true),
                                      std::make_shared<ButtonListItemVM>(
                                          QStringLiteral("PrivacyPolicy"), [] {}, true),
                                      Caption("WithoutArrow"),
                                      std::make_shared<ButtonListItemVM>(
                                          QStringLiteral("Contact.ContactUs"), [] {}, false)});
                       }});
    entries.push_back({"NavigationTileControl", [](App& app) {
                           // Title, description and button take keys, not texts, so the tile does
                           // its own translation; the samples for them are under Controls.Gallery.
                           auto tile = std::make_shared<NavigationTileControlVM>();
                           tile->TitleKey.SetValue(QStringLiteral("Controls.Gallery.TileTitle"));
                           tile->DescriptionKey.SetValue(QStringLiteral("Controls.Gallery.TileDescription"));
                           tile->ButtonTextKey.SetValue(QStringLiteral("Controls.Gallery.TileButton"));
                           tile->BackgroundImagePath.SetValue(QStringLiteral("travel/tile-lounge"));
                           OpenSheet(app, QStringLiteral("NavigationTileControl"), {Caption("Normal"), tile});
                       }});
    entries.push_back(
        {"TupleControl", [](App& app) {
             LabelStyle left;
             left.Text = Sample("Subtotal");
             left.FontSize = 15;
             LabelStyle right;
             // Read as UTF-8 because the euro sign lies outside Latin-1.
             right.Text = QString::fromUtf8("24,90 €");
             right.FontSize = 15;
             // The amount takes the width it asks for, which leaves the remaining width to the
             // text at its left.
             right.HorizontalFitMode = FitMode::PreferredSize;
             auto footer = std::make_shared<ShoppingLeftRightFooterVM>(true, true);
             footer->LeftAmountText.SetValue(QStringLiteral("3"));
             footer->LeftTypeText.SetValue(Sample("Items"));
             footer->PriceText.SetValue(QString::fromUtf8("24,90 €"));
             // As the cart and the lounge booking build theirs: the title centred beside the close button.
             auto title = Text(Sample("LoungeBooking"), 17);
             // Undoes what Text sets for ordinary labels, which is left-aligned text in a
             // stretched label.
             title->TextAlignment().SetValue(TextAlignmentOptions::Midline);
             title->HorizontalAlignment().SetValue(HorizontalAlignment::Center);
             title->VerticalAlignment().SetValue(VerticalAlignment::Center);
             // An empty text with an icon path makes a button of the icon alone, and its action
             // does nothing here.
             auto close =
                 std::make_shared<IconButtonControlViewModel>(QString(), QStringLiteral("ui/icon-close"), [] {});
             close->VerticalAlignment().SetValue(VerticalAlignment::Center);
             auto bar = std::make_shared<TitleBarVM>(close, title, nullptr);
             // As the lounge booking's footer: the count and the total beside the button.
             auto side = std::make_shared<SideContentButtonVM>(
                 std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.Next"))),
                 footer);
             // The bar and the footer are built from several models and handed over as one item
             // each, so the sheet gives each a single caption.
             OpenSheet(app, QStringLiteral("TupleControl"),
                       {Caption("Tuple"), std::make_shared<TupleVM>(left, right), Caption("TitleBar"), bar,
                        Caption("ShoppingFooter"), side});
         }});
}

void AddLoadingSheets(std::vector<Entry>& entries) {
    entries.push_back(
        {"ProgressControl", [](App& app) {
             // Nothing is loading behind these two: each model is put by hand into one state and
             // stays there, so both can be seen at once. The texts are set before the state that
             // shows them.
             auto loading = std::make_shared<ProgressControlVM>();
             loading->LoadingTextKey.SetValue(QStringLiteral("ProgressControl.Loading"));
             loading->LoadingState.SetValue(ProgressLoadingState::Loading);
             auto error = std::make_shared<ProgressControlVM>();
             error->ErrorHeaderTextKey.SetValue(QStringLiteral("ProgressControl.ErrorHeader"));
             error->ErrorMessageTextKey.SetValue(QStringLiteral("ProgressControl.ErrorMessage"));
             error->LoadingState.SetValue(ProgressLoadingState::Error);
             OpenSheet(app, QStringLiteral("ProgressControl"), {Caption("Loading"), loading, Caption("Error"), error});
         }});
}

void AddPagedSheets(std::vector<Entry>& entries) {
    entries.push_back({"TabPage", [](App& app) {
                           TabPageStyle style;
                           // Each pair is the key of a tab and one ready line for its card. The
                           // key goes on untranslated to the tab, while the third line is
                           // translated here because Text does not look anything up.
                           const std::vector<std::pair<QString, QString>> tabs = {
                               {QStringLiteral("Flights.Departures"), QString::fromUtf8("AY 1431 · Helsinki · 10:45")},
                               {QStringLiteral("Flights.Arrivals"), QString::fromUtf8("SK 1704 · Stockholm · 11:20")},
                               {QStringLiteral("Flights.Favorites"),
                                ControlTexts::Translate(QStringLiteral("Flights.Error.NoMyFlights"))}};
                           for (const auto& [key, line] : tabs) {
                               CardStyle card;
                               card.Content = Text(line);
                               card.ExpandWidth = false;
                               // A column, card and scroll view of its own for each tab, so no
                               // model is shared between pages.
                               auto column =
                                   std::make_shared<StackLayoutViewModel>(Items{std::make_shared<CardVM>(card)});
                               column->Padding.SetValue(RectOffset{16, 16, 16, 16});
                               style.Tabs.push_back({std::make_shared<ScrollViewControlViewModel>(column, false, true),
                                                     std::nullopt, key, true});
                           }
                           auto page = std::make_shared<TabPageVM>(style);
                           // Drawn on the root without OpenSheet, since a tab page is a screen of
                           // its own: there is no heading, caption or grey background.
                           app.Navigation().ViewFactory().Instantiate(page, app.GetScene().Root());
                           // Done after the page has been drawn, so the highlight is a change to a
                           // live page and not part of its style.
                           page->HighlightTab(2, ColorName::AccentOrange);
                       }});
    entries.push_back({"InfoCardControl", [](App& app) {
                           auto card = std::make_shared<InfoCardVM>();
                           // Two messages in one card, to show how it deals with more than one;
                           // each is centred vertically in place of what Text leaves.
                           for (const char* line : {"InfoBusy", "InfoRoadWorks"}) {
                               auto message = Text(Sample(line), 14);
                               message->VerticalAlignment().SetValue(VerticalAlignment::Center);
                               card->Children.Add(message);
                           }
                           auto single = std::make_shared<InfoCardVM>();
                           // The second card also differs in its accent colour and has no dismiss
                           // button, so the sheet covers both settings beside the untouched first
                           // card.
                           single->AccentColor.SetValue(ColorName::BrightBlue);
                           single->DisplayDismissButton.SetValue(false);
                           auto message = Text(Sample("InfoParkingOpen"), 14);
                           message->VerticalAlignment().SetValue(VerticalAlignment::Center);
                           single->Children.Add(message);
                           OpenSheet(app, QStringLiteral("InfoCardControl"),
                                     {Caption("TwoMessages"), card, Caption("OneMessage"), single});
                       }});
}

void AddTemplateSheets(std::vector<Entry>& entries) {
    entries.push_back(
        {"ProgressView", [](App& app) {
             // Makes the set-up function of a band from a size and an outcome. Both are captured
             // by value, as the function runs after this one has returned.
             auto init = [](ProgressView::ProgressViewSize size, bool error) {
                 return [size, error](scene::SceneObject* part) {
                     // The component is used without a check, so the template has to carry a
                     // ProgressView on its top object.
                     auto* view = part->GetComponent<ProgressView>();
                     const QColor blue = ColorDefinitions::Instance().GetColor(ColorName::BrightBlue);
                     const QColor navy = ColorDefinitions::Instance().GetColor(ColorName::QuendraDarkBlue);
                     // Gives the view its size, colours and text keys first; the call below then
                     // picks which of its two looks is shown.
                     view->Init(size, blue, navy, QStringLiteral("ProgressControl.Loading"),
                                QStringLiteral("ProgressControl.ErrorMessage"), QStringLiteral("Generic.Button.Retry"));
                     if (error) {
                         view->ShowErrorView();
                     } else {
                         view->ShowProgressAnimation();
                     }
                 };
             };
             const QString path = QStringLiteral("controls/ProgressView");
             OpenTemplateSheet(
                 app, QStringLiteral("ProgressView"),
                 {{Sample("Caption.BigLoading"), path, init(ProgressView::ProgressViewSize::BIG, false), 130},
                  {Sample("Caption.SmallLoading"), path, init(ProgressView::ProgressViewSize::SMALL, false), 100},
                  {Sample("Caption.Error"), path, init(ProgressView::ProgressViewSize::BIG, true), 150}});
         }});
    entries.push_back(
        {"ProgressBar", [](App& app) {
             const QString path = QStringLiteral("controls/ProgressBar");
             // Three copies of one template in different states. The stopped bar is the template
             // untouched, and its empty function is needed because the sheet calls it without
             // asking.
             OpenTemplateSheet(
                 app, QStringLiteral("ProgressBar"),
                 {{Sample("Caption.Loading"), path,
                   [](scene::SceneObject* part) { part->GetComponent<ProgressBar>()->StartIndeterminateProgress(); },
                   20},
                  {Sample("Caption.Stopped"), path, [](scene::SceneObject*) {}, 20},
                  {Sample("Caption.Error"), path,
                   [](scene::SceneObject* part) { part->GetComponent<ProgressBar>()->SetErrorStatus(); }, 20}});
         }});
    entries.push_back({"NumberSelector", [](App& app) {
                           auto init = [](int value, int min, int max) {
                               return [=](scene::SceneObject* part) {
                                   // Pins the selector to the left edge, half way down its area,
                                   // by a point and not a stretch, so it keeps its own width.
                                   part->SetAnchors({0, 0.5}, {0, 0.5});
                                   part->SetPivot({0, 0.5});
                                   // The values 1, 3 and 5 in the range 1 to 5 show the lower end,
                                   // the middle and the upper end, where one direction has nowhere
                                   // left to go at each end.
                                   part->GetComponent<NumberSelector>()->Init(value, min, max);
                               };
                           };
                           const QString path = QStringLiteral("controls/NumberSelector");
                           // With a height of 44 the captions come 44 + 36 = 80 apart, at 64, 144
                           // and 224.
                           OpenTemplateSheet(app, QStringLiteral("NumberSelector"),
                                             {{Sample("Caption.AtMinimum"), path, init(1, 1, 5), 44},
                                              {Sample("Caption.InBetween"), path, init(3, 1, 5), 44},
                                              {Sample("Caption.AtMaximum"), path, init(5, 1, 5), 44}});
                       }});
}

}  // namespace

// The order of these calls is the order of the sheets in the gallery's list.
void AddControlEntries(std::vector<Entry>& entries) {
    AddButtonSheets(entries);
    AddInputSheets(entries);
    AddPictureSheets(entries);
    AddLabelSheets(entries);
    AddContainerSheets(entries);
    AddLoadingSheets(entries);
    AddPagedSheets(entries);
    AddTemplateSheets(entries);
}

}  // namespace varnholm::gallery
