/*
 * Defines two plain reply records whose static Fields template pairs each member with its JSON key
 * and hands both to a visitor. Self is a template parameter, so one list of fields can serve const
 * and mutable objects alike.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"

#include <QDateTime>
#include <QString>

namespace varnholm {

/// The current waiting time at one checkpoint, entry of "securityQueues".
struct SecurityQueue {
    // The keys of this record start with a capital, those of SecurityForecast with a small letter;
    // each key is the exact text the visitor gets.
    QString Name;
    int WaitingTimeInSeconds = 0;
    bool OpenNow = false;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Name", self.Name);
        v("WaitingTimeInSeconds", self.WaitingTimeInSeconds);
        v("OpenNow", self.OpenNow);
    }
};

/// One point of a checkpoint's waiting-time forecast.
struct SecurityForecast {
    // Starts as MinDateTime() rather than a null QDateTime; MessageTimestampVarnholmTime takes it
    // as UTC.
    QDateTime messageTimestamp = MinDateTime();
    QString checkpointName;
    float averageCapacity = 0;
    float averageProcessing = 0;
    float averageWaiting = 0;
    float averageWaitingTime = 0;
    int countEnteringQueue = 0;
    int countEnteringProcess = 0;
    int countExitingProcess = 0;

    /// `messageTimestamp` in airport local time.
    QDateTime MessageTimestampVarnholmTime() const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("messageTimestamp", self.messageTimestamp);
        v("checkpointName", self.checkpointName);
        v("averageCapacity", self.averageCapacity);
        v("averageProcessing", self.averageProcessing);
        v("averageWaiting", self.averageWaiting);
        v("averageWaitingTime", self.averageWaitingTime);
        v("countEnteringQueue", self.countEnteringQueue);
        v("countEnteringProcess", self.countEnteringProcess);
        v("countExitingProcess", self.countExitingProcess);
    }
};

}  // namespace varnholm
