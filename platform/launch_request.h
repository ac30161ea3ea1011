#pragma once
// The launch request: one HTTP POST with no body, sent from a worker thread so that it never
// delays a frame, start-up or quitting. The response is read as text and ignored; failures are
// not reported. Sending logs the event "http POST <url>".
#include <string>

namespace platform {

// Starts the POST and returns at once. An empty url sends nothing; a url that is not http:// or
// https:// sends nothing and logs an error. Redirects are not followed (nor any other scheme).
void sendLaunchRequest(const std::string& url);

// Abandons the requests in flight, waiting at most maxWaitMs for their threads to wind down
// (requests sent later go out as usual).
// Called at quit (and at exit by the engine library itself); safe to call any number of times.
void stopLaunchRequests(int maxWaitMs = 200);

// Requests whose worker thread is still running (for tests).
int launchRequestsInFlight();

}  // namespace platform
