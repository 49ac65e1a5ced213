// The main thread's message queue and its clock.
#pragma once

#include <chrono>

#include "SystemApi.h"

// The time since some fixed moment.
using TInstant = std::chrono::milliseconds;

namespace Platform {

// Removes the next message from the queue without waiting; false if there is none. Events of the
// desktop, the window and the browser may be delivered meanwhile.
bool TakeMessage(tagMSG& Msg);

void TranslateAndDispatch(const tagMSG& Msg);

// Sleeps until there may be something to take.
void WaitForMessage();

// Queues WM_QUIT behind the messages that are waiting.
void PostQuit();

TInstant Now();

}  // namespace Platform
