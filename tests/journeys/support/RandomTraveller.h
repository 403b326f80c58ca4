#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <random>

namespace varnholm::testing {

class AppDriver;

/// Where a random traveller's day begins.
enum class TravellerStart { HomeLoggedOut, HomeLoggedIn, FirstRun, GalleryScreen };

/// A traveller who does anything at all, in any order, while the sandbox misbehaves: taps whatever
/// takes a tap, types, drags, goes Back while screens still move, turns the phone, lets time pass
/// and restarts the app, while replies are delayed, dropped, refused or damaged.
class RandomTraveller {
public:
    RandomTraveller(AppDriver& app, std::uint32_t seed);

    /// Where a traveller with this seed begins; the seeds take turns over every kind of start.
    static TravellerStart StartFor(std::uint32_t seed);
    /// Brings the app to `start`: logs in, or opens a screen that only the gallery opens. Returns a
    /// name for the start, for the test's trace.
    QString Begin(TravellerStart start);

    /// One action, drawn at random.
    void Step();

private:
    int Between(int low, int high);
    void TapSomething();
    void TypeSomething();
    void DragSomewhere();
    void BackWhileMoving();
    QSize SomeSize();
    void LetRepliesArrive();
    void Misbehave();

    AppDriver& app_;
    std::mt19937 random_;
};

/// Some text of the app's own, or a web page, is on screen; fails the test otherwise.
void ExpectSomethingShown(AppDriver& app);

/// Once the backend is sound again, Back and waiting lead out of wherever the traveller ended: to
/// the home screen, or to the first-run screen that stands before it. Fails the test otherwise.
void ExpectARecoverableScreen(AppDriver& app);

}  // namespace varnholm::testing
