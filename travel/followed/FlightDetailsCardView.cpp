/*
 * Fills and animates the card of a single flight, which expands to show more details and, for a
 * departure without a departed or landed code, a graph. Init writes the card from flight_ and runs
 * again when the texts change or the boards deliver a record with the same tag, so it has to cope
 * with an open card. Expand and Collapse share isExpanded_ and tweens_. Subscriptions in
 * whileShown_ last while the card is shown, those in life_ until it is destroyed. Without a tween
 * manager, end values are set at once.
 */
#include "travel/followed/FlightDetailsCardView.h"

#include "platform/rx/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/util/AsyncUtils.h"
#include "shell/util/RunningTweens.h"
#include "travel/common/Palette.h"
#include "travel/common/TravelContext.h"
#include "travel/security/ForecastGraphBase.h"

#include "shell/util/Debug.h"

namespace varnholm {
namespace {

// These are translation keys; Text looks them up each time a label is written.
constexpr const char* KEY_LABEL_ARRIVAL = "FlightDetailsCard.Label.Arrival";
constexpr const char* KEY_LABEL_BELT = "FlightDetailsCard.Label.Belt";
constexpr const char* KEY_LABEL_BOARDING = "FlightDetailsCard.Label.BoardingTime";
constexpr const char* KEY_LABEL_CHECKIN = "FlightDetailsCard.Label.CheckIn";
constexpr const char* KEY_LABEL_DEPARTURE = "FlightDetailsCard.Label.Departure";
constexpr const char* KEY_LABEL_ESTWAITING = "FlightDetailsCard.Label.EstWaitingAt";
constexpr const char* KEY_LABEL_HALL = "FlightDetailsCard.Label.Hall";
constexpr const char* KEY_LABEL_SEE_LESS = "FlightDetailsCard.Label.SeeLess";
constexpr const char* KEY_LABEL_SEE_MORE = "FlightDetailsCard.Label.SeeMore";
constexpr const char* KEY_LABEL_TERMINAL = "FlightDetailsCard.Label.Terminal";
constexpr const char* KEY_LABEL_TERMSOFUSE = "FlightDetailsCard.Label.TermsOfUse";

// Without a running context the time is still readable, in a fixed 24-hour form such as 14:05.
QString Hours(const QDateTime& time) {
    const auto context = RunningTravelContext();
    return context ? context->formats.HoursAndMinutesString(time) : time.toString(QStringLiteral("HH:mm"));
}

}  // namespace

// Falls back to the key itself when no context is running, so a label is not left blank.
QString FlightDetailsCardView::Text(const char* key) const {
    const auto context = RunningTravelContext();
    return context ? Translate(context->texts, QString::fromLatin1(key)) : QString::fromLatin1(key);
}

// Accepts null and answers false, so callers can pass flight_ without a check of their own.
bool FlightDetailsCardView::ShouldDisplayGraph(const Flight* flight) const {
    return flight && flight->IsDeparture() && !flight->IsDepartedOrLandedCode();
}

// Looks the flight up by its tag; no running context counts as no data.
bool FlightDetailsCardView::HasFlightData(const Flight& flight) const {
    const auto context = RunningTravelContext();
    return context && context->flightBoard.ExistsInCache(flight.Tag);
}

// Depends on isExpanded_, so a caller that changes the state must set the flag before measuring.
// The open card gets one of two extra heights, depending on whether the graph belongs to it.
double FlightDetailsCardView::MeasureIntendedHeight() const {
    if (!isExpanded_) {
        return CardCollapsedHeight;
    }
    return CardCollapsedHeight + (ShouldDisplayGraph(flight_.get()) ? AdditionalHeight : AdditionalHeightNoGraph);
}

// A null flight leaves the card as it is. The pointer is taken by value, so the text-update
// handler can pass flight_ itself, even before a flight has been set.
void FlightDetailsCardView::Init(std::shared_ptr<Flight> flight) {
    if (!flight || !_cardRect) {
        return;
    }
    // The height and the see-more label follow the new flight and the card's own state.
    flight_ = std::move(flight);
    const double height = MeasureIntendedHeight();
    _cardRect->SetSizeDelta({_cardRect->SizeDelta().x(), height});
    // The background ends above the footer, so it is always shorter than the card by the footer's
    // height; TweenHeights is called with the same difference.
    _cardBackgroundRect->SetSizeDelta({_cardBackgroundRect->SizeDelta().x(), height - CardFooterHeight});
    _flightCodes.clear();
    // Empty and blank entries are dropped and the rest trimmed: "AB1, ,CD2" gives "AB1" and "CD2".
    for (const QString& code : flight_->CodeShareFlights.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!code.trimmed().isEmpty()) {
            _flightCodes << code.trimmed();
        }
    }
    const QDateTime scheduled = flight_->ScheduledTimeVarnholm();
    const auto context = RunningTravelContext();
    _airportText->SetText(flight_->FlightRouteAirports);
    _scheduledTimeText->SetText(QStringLiteral("%1, %2").arg(
        Hours(scheduled), context ? context->formats.LongDateString(scheduled) : scheduled.toString("dd.MM.yyyy")));
    // The first code is shown at once; InitFlightCodes takes over if there are more.
    _flightCodesText->SetText(_flightCodes.isEmpty() ? QString() : _flightCodes.front());
    _seeMoreLessLabel->SetText(Text(isExpanded_ ? KEY_LABEL_SEE_LESS : KEY_LABEL_SEE_MORE));
    _termsOfUseLabel->SetText(Text(KEY_LABEL_TERMSOFUSE));
    SetRemark();
    const bool isArrival = !flight_->IsDeparture();
    _arrivalIcon->SetActive(isArrival);
    _departureIcon->SetActive(!isArrival);
    InitGate(isArrival);
    InitAdditionalInformation(isArrival);
    InitArrivalDepartureTexts(isArrival);
    // Has to run after _flightCodes is filled, because it decides by their number whether to
    // cycle.
    InitFlightCodes();
}

void FlightDetailsCardView::SetRemark() {
    const QString& code = flight_->PublicRemarkCode;
    // Both a text and a code are needed: the code chooses the colour and the text is what is
    // shown.
    if (flight_->PublicRemarkText.isEmpty() || code.isEmpty()) {
        SetRemarkActive(false);
        return;
    }
    const std::optional<FlightUtils::RemarkConfiguration> configuration = FlightUtils::GetRemarkConfiguration(code);
    if (!configuration) {
        // An unknown code has no colours to use, so the remark is hidden and the code logged with
        // the flight's tag.
        Debug::LogWarningFormat(
            QStringLiteral("FlightListItemView SetRemark: Unknown remark code: {0} for flight tag: {1}"),
            {code, flight_->Tag});
        SetRemarkActive(false);
        return;
    }
    HandleRemarkType(*configuration);
}

void FlightDetailsCardView::HandleRemarkType(const FlightUtils::RemarkConfiguration& configuration) {
    QString label = flight_->PublicRemarkText;
    const std::optional<QDateTime> estimate = flight_->EstimatedTimeVarnholm();
    // The time is added only for an estimated code with a known estimate: "Estimated" and 14:05
    // become "Estimated 14:05".
    if (flight_->IsEstimatedCode() && estimate) {
        label += QLatin1Char(' ') + Hours(*estimate);
    }
    // The card paints a single remark colour, so it comes from whichever field the remark type
    // uses.
    ColorName color = configuration.Type == FlightUtils::RemarkType::WITH_BACKGROUND ? configuration.BackgroundColor
                                                                                     : configuration.SecondaryTextColor;
    // Blue remarks appear green on this card, while CreateRemarkStyle keeps them blue on the list
    // cards.
    if (color == ColorName::RemarkBlue) {
        color = ColorName::RemarkGreen;
    }
    // Checked last so that it overrides the colours above: with 10:00 scheduled, an estimate of
    // 09:50 is green whatever the code. A late estimate changes nothing here.
    if (flight_->EstimatedTime && *flight_->EstimatedTime < flight_->ScheduledTime) {
        color = ColorName::RemarkGreen;
    }
    SetRemarkWithLabel(label, color, ColorName::MainText);
}

void FlightDetailsCardView::SetRemarkWithLabel(const QString& label, ColorName labelColor, ColorName textColor) {
    SetRemarkActive(true);
    _remarkLabel->SetText(label);
    _remarkLabelColor->SetColor(PaletteColor(labelColor));
    _remarkLabel->SetColor(PaletteColor(textColor));
}

void FlightDetailsCardView::SetRemarkActive(bool active) {
    _remarkBackgroundColor->SetActive(active);
}

void FlightDetailsCardView::InitGate(bool isArrival) {
    _gateContainer->SetActive(!isArrival);
    if (isArrival) {
        // Cleared as well as hidden, so no gate of an earlier flight stays in the text.
        _gateText->SetText(QString());
        return;
    }
    const auto* departure = dynamic_cast<const DepartureFlight*>(flight_.get());
    const QString gate = departure ? departure->Gate.trimmed() : QString();
    // A blank gate, or a flight that is not a DepartureFlight, shows "-". The other branch is
    // reached only with a non-empty gate, and then departure is not null.
    _gateText->SetText(gate.isEmpty() ? QStringLiteral("-") : departure->Gate);
}

void FlightDetailsCardView::InitAdditionalInformation(bool isArrival) {
    const auto context = RunningTravelContext();
    // The casts choose the values and isArrival the labels; a flight of neither class gets empty
    // texts.
    const auto* arrival = dynamic_cast<const ArrivalFlight*>(flight_.get());
    const auto* departure = dynamic_cast<const DepartureFlight*>(flight_.get());
    _firstTextboxLabel->SetText(Text(KEY_LABEL_TERMINAL));
    _firstTextboxText->SetText(arrival     ? FlightUtils::GetArrivalTerminalText(*arrival)
                               : departure ? FlightUtils::GetDepartureTerminalText(*departure)
                                           : QString());
    _secondTextboxLabel->SetText(Text(isArrival ? KEY_LABEL_HALL : KEY_LABEL_CHECKIN));
    _secondTextboxText->SetText(arrival     ? FlightUtils::GetArrivalHall(*arrival)
                                : departure ? FlightUtils::GetDepartureCheckInZoneText(*departure)
                                            : QString());
    _thirdTextboxLabel->SetText(Text(isArrival ? KEY_LABEL_BELT : KEY_LABEL_BOARDING));
    // The third box is hidden in one case only: a departure with a departed or landed code that is
    // not in the boards' cache.
    const bool third = isArrival || !flight_->IsDepartedOrLandedCode() || HasFlightData(*flight_);
    _thirdTextboxRoot->SetActive(third);
    if (third) {
        _thirdTextboxText->SetText(arrival     ? FlightUtils::GetBeltText(*arrival)
                                   : departure ? Hours(departure->BoardingTimeVarnholm())
                                               : QString());
        // The belt status shares the third box but belongs to arrivals, so a departure hides it
        // and shows just the boarding time.
        _beltStatusText->Object()->SetActive(arrival != nullptr);
        _beltStatusText->SetText(
            arrival && context ? FlightUtils::GetArrivalBaggageClaimStatusText(*arrival, context->texts) : QString());
    }
    _estimatedTimeLabel->SetText(Text(KEY_LABEL_ESTWAITING));
}

void FlightDetailsCardView::InitArrivalDepartureTexts(bool isArrival) {
    _scheduledTimeLabel->SetText(Text(isArrival ? KEY_LABEL_ARRIVAL : KEY_LABEL_DEPARTURE));
}

void FlightDetailsCardView::InitFlightCodes() {
    // The old timer must end before anything else: it reads _flightCodes, which Init has just
    // refilled, and with an empty list its next tick would take a remainder by zero.
    _flightCodesChangeStream.Set(rx::Disposable());
    _flightCodeShownIndex = 0;
    scene::Scene* scene = GetScene();
    // A single code stays as Init set it, and without a scene there is no clock to cycle by.
    if (!_flightCodesText || _flightCodes.size() < 2 || !scene) {
        return;
    }
    _flightCodesText->SetText(_flightCodes.front());
    const scene::ScenePtr<scene::SceneObject> target(_flightCodesText->Object());
    _flightCodesChangeStream.Set(
        rx::Timer(scene->GetClock(), _flightCodeChangeInterval, _flightCodeChangeInterval)
            .Subscribe([this, target](const std::int64_t&) {
                // Wraps around at the end: with three codes the index goes 1, 2, 0, 1.
                _flightCodeShownIndex = (_flightCodeShownIndex + 1) % _flightCodes.size();
                const QString next = _flightCodes[_flightCodeShownIndex];
                const auto tweens = RunningTweens();
                if (!tweens || !target) {
                    // Without tweens the code changes at once instead of flipping.
                    _flightCodesText->SetText(next);
                    return;
                }
                // The flip squeezes the text to zero height, changes it while it cannot be seen
                // and stretches it back to 1, with 0.2 s for each half. Only y changes; x is read
                // again at each step.
                const auto scaleY = [target](double end) {
                    return tween::To<double>([target] { return target ? target->LocalScale().y() : 1.0; },
                                             [target](const double& y) {
                                                 if (target) {
                                                     target->SetLocalScale({target->LocalScale().x(), y});
                                                 }
                                             },
                                             end, tween::Seconds(0.2));
                };
                auto sequence = tween::MakeSequence();
                sequence->Append(scaleY(0)).AppendCallback([this, next] { _flightCodesText->SetText(next); });
                sequence->Append(scaleY(1));
                tweens->Play(sequence, tweens_);
            }));
}

void FlightDetailsCardView::KillTweens() {
    // Clear leaves tweens_ usable for the animations that follow, unlike the Dispose in
    // OnDestroying.
    tweens_.Clear();
}

void FlightDetailsCardView::TweenHeights(double card, double background) {
    const auto tweens = RunningTweens();
    // A tween can still run when its object is gone, so the lambdas hold checked pointers and test
    // them at each step.
    const scene::ScenePtr<scene::SceneObject> cardRect(_cardRect);
    const scene::ScenePtr<scene::SceneObject> backgroundRect(_cardBackgroundRect);
    const auto height = [](scene::ScenePtr<scene::SceneObject> object, double end) {
        return tween::To<double>([object] { return object ? object->SizeDelta().y() : 0.0; },
                                 [object](const double& h) {
                                     if (object) {
                                         object->SetSizeDelta({object->SizeDelta().x(), h});
                                     }
                                 },
                                 end, tween::Seconds(AnimationTime));
    };
    if (!tweens) {
        // The end sizes are set directly, so the card reaches the same layout without a tween
        // manager.
        _cardRect->SetSizeDelta({_cardRect->SizeDelta().x(), card});
        _cardBackgroundRect->SetSizeDelta({_cardBackgroundRect->SizeDelta().x(), background});
        return;
    }
    tweens->Play(height(cardRect, card), tweens_);
    tweens->Play(height(backgroundRect, background), tweens_);
}

void FlightDetailsCardView::Fade(scene::CanvasGroup* group, double to, double seconds, bool hideAfter) {
    const scene::ScenePtr<scene::CanvasGroup> target(group);
    if (!hideAfter) {
        // A fade-in needs the object active from the start, while a fade-out may hide it only at
        // the end, or it would vanish at once.
        group->Object()->SetActive(true);
    }
    const auto tweens = RunningTweens();
    if (!tweens) {
        group->SetAlpha(to);
        group->Object()->SetActive(!hideAfter);
        return;
    }
    auto sequence = tween::MakeSequence();
    sequence->Append(CanvasGroupExtensions::AlphaTo(group, to, seconds));
    if (hideAfter) {
        // Appended after the alpha tween, so it runs once the fade has finished. A KillTweens
        // before that keeps the object active, which Expand relies on when it interrupts a
        // collapse.
        sequence->AppendCallback([target] {
            if (target) {
                target->Object()->SetActive(false);
            }
        });
    }
    tweens->Play(sequence, tweens_);
}

// Expand passes -1 and Collapse 1, so one arrow mirrored vertically serves both states.
void FlightDetailsCardView::FlipArrow(double scaleY) {
    const scene::ScenePtr<scene::SceneObject> arrow(_expandCardArrow);
    const auto tweens = RunningTweens();
    if (!tweens) {
        _expandCardArrow->SetLocalScale({_expandCardArrow->LocalScale().x(), scaleY});
        return;
    }
    tweens->Play(tween::To<double>([arrow] { return arrow ? arrow->LocalScale().y() : 1.0; },
                                   [arrow](const double& y) {
                                       if (arrow) {
                                           arrow->SetLocalScale({arrow->LocalScale().x(), y});
                                       }
                                   },
                                   scaleY, tween::Seconds(AnimationTime)),
                 tweens_);
}

void FlightDetailsCardView::Expand() {
    if (!flight_) {
        return;
    }
    // Ends a collapse that is still running; its last step would otherwise hide the parts shown
    // below.
    KillTweens();
    if (ShouldDisplayGraph(flight_.get())) {
        if (const auto* departure = dynamic_cast<const DepartureFlight*>(flight_.get());
            departure && HasFlightData(*flight_)) {
            // The flight is in the cache, so the graph can start from the data the card already
            // holds.
            InitializeGraph(*departure);
        } else if (const auto context = RunningTravelContext()) {
            // Not on the boards' cache yet: the departure is looked for in the latest list.
            const QString tag = flight_->Tag;
            // Set replaces an earlier search, so at most one is waiting. The tag is copied because
            // Init may change flight_ before the list arrives.
            departuresRead_.Set(context->flightBoard.CachedDepartures().Subscribe(
                [this, tag](const DepartureArray& departures) {
                    // A null list is read as an empty one, and null records are skipped.
                    for (const auto& record : departures ? *departures : std::vector<std::shared_ptr<Departure>>()) {
                        if (record && record->Tag == tag) {
                            InitializeGraph(DepartureFlight(*record, true));
                            return;
                        }
                    }
                },
                [](rx::Error) {}));
        }
    }
    // Must come before MeasureIntendedHeight, which returns the collapsed height while the flag is
    // false.
    isExpanded_ = true;
    const double height = MeasureIntendedHeight();
    TweenHeights(height, height - CardFooterHeight);
    // Starts the fade from fully transparent, whatever alpha an interrupted one has left.
    _additionalInfoCanvasGroup->SetAlpha(0);
    Fade(_additionalInfoCanvasGroup, 1, AnimationTime, false);
    Fade(_termsOfUseGroup, 1, AnimationTime, false);
    _seeMoreLessLabel->SetText(Text(KEY_LABEL_SEE_LESS));
    FlipArrow(-1);
}

// Called at once for a cached flight, or later when the departures list delivers it, so the graph
// fades in on its own rather than with the other groups.
void FlightDetailsCardView::InitializeGraph(const DepartureFlight& departure) {
    _graph->Init(departure.DepartureTerminal, ForecastGraphBase::FindHomeScreen(Object()),
                 departure.BoardingTimeVarnholm());
    Fade(_graphContent, 1, AnimationTime, false);
}

void FlightDetailsCardView::Collapse() {
    KillTweens();
    // The collapsed height is passed directly, since isExpanded_ is still true here and measuring
    // would give the open height.
    TweenHeights(CardCollapsedHeight, CardCollapsedHeight - CardFooterHeight);
    Fade(_additionalInfoCanvasGroup, 0, AnimationTime, true);
    // Wider than ShouldDisplayGraph on purpose of the state change: a departure that got a
    // departed code while the card was open still has a graph to hide.
    if (flight_ && flight_->IsDeparture()) {
        // Takes half the time, so the graph is gone before the card has finished shrinking.
        Fade(_graphContent, 0, AnimationTime / 2, true);
    }
    Fade(_termsOfUseGroup, 0, AnimationTime, true);
    _seeMoreLessLabel->SetText(Text(KEY_LABEL_SEE_MORE));
    FlipArrow(1);
    isExpanded_ = false;
}

void FlightDetailsCardView::ToggleCardExpansion() {
    if (isExpanded_) {
        Collapse();
    } else {
        Expand();
    }
}

void FlightDetailsCardView::OpenTermsOfUse() {
    // Both the context and its openExternal function can be empty; the button then does nothing.
    if (const auto context = RunningTravelContext(); context && context->openExternal) {
        context->openExternal(TermsOfUseUrl(*context));
    }
}

void FlightDetailsCardView::OnCreated() {
    if (const auto localization = LocalizationManager::Instance()) {
        // Init writes the labels anew, so passing it the current flight is enough to translate the
        // card.
        localization->OnLocalizationDataUpdated().Subscribe(life_, [this](const rx::Unit&) { Init(flight_); });
    }
    // The card and its footer both toggle, so a click on either opens and closes it.
    _clickCardButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { ToggleCardExpansion(); });
    _footerButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { ToggleCardExpansion(); });
    _termsOfUseButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { OpenTermsOfUse(); });
}

void FlightDetailsCardView::OnShown() {
    // Clearing first means that a second call without OnHidden in between does not leave two sets
    // of handlers.
    whileShown_.Clear();
    const auto context = RunningTravelContext();
    if (!context) {
        return;
    }
    context->flightBoard.ArrivalUpdates().Subscribe(whileShown_, [this](const ArrivalArray& arrivals) {
        for (const auto& record : arrivals ? *arrivals : std::vector<std::shared_ptr<Arrival>>()) {
            if (flight_ && record && record->Tag == flight_->Tag) {
                // The new record replaces the flight, but isExpanded_ is untouched, so an open
                // card stays open and is only refilled.
                Init(std::make_shared<ArrivalFlight>(*record, true));
                return;
            }
        }
    });
    context->flightBoard.DepartureUpdates().Subscribe(whileShown_, [this](const DepartureArray& departures) {
        for (const auto& record : departures ? *departures : std::vector<std::shared_ptr<Departure>>()) {
            // The tag alone decides the match, and the first record that has it ends the walk.
            if (flight_ && record && record->Tag == flight_->Tag) {
                Init(std::make_shared<DepartureFlight>(*record, true));
                return;
            }
        }
    });
}

void FlightDetailsCardView::OnHidden() {
    // Cleared, not disposed, so that the next OnShown can add its subscriptions again.
    whileShown_.Clear();
}

void FlightDetailsCardView::OnDestroying() {
    // The handlers and tween callbacks capture this, so they must all end before the card is gone.
    // Dispose is final, which is right here because nothing is added afterwards.
    _flightCodesChangeStream.Dispose();
    departuresRead_.Dispose();
    tweens_.Dispose();
    whileShown_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm
