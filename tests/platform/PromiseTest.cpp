// Promises settle once and run continuations in order; signals survive changes while emitting.
#include "platform/promise/Promise.h"
#include "platform/signal/Signal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Error;
using engine::Promise;

TEST(PromiseTest, SettlesOnceAndIgnoresTheSecondOutcome)
{
    Promise<int> promise;
    std::vector<std::string> seen;
    promise.then([&](int value) { seen.push_back("value " + std::to_string(value)); });
    promise.catchError([&](const Error& error) { seen.push_back("error " + error.message); });
    promise.resolve(7);
    promise.reject(Error::make("503"));
    promise.resolve(8);
    EXPECT_EQ(seen, std::vector<std::string>{"value 7"});
    EXPECT_TRUE(promise.isResolved());
}

TEST(PromiseTest, ContinuationsRunInTheOrderTheyWereAttached)
{
    Promise<void> promise;
    std::vector<int> order;
    promise.then([&] { order.push_back(1); });
    promise.then([&] { order.push_back(2); });
    promise.resolve();
    promise.then([&] { order.push_back(3); }); // attached after settling: runs at once
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(PromiseTest, ChainsValuesAndPromises)
{
    Promise<int> first;
    Promise<std::string> inner;
    std::string result;
    first.then([](int value) { return value * 2; })
        .then([&](int doubled) {
            EXPECT_EQ(doubled, 42);
            return inner;
        })
        .then([&](const std::string& text) { result = text; });
    first.resolve(21);
    EXPECT_TRUE(result.empty());
    inner.resolve("done");
    EXPECT_EQ(result, "done");
}

TEST(PromiseTest, ErrorSkipsToTheNextErrorHandler)
{
    Promise<int> promise;
    int thenCalls = 0;
    std::string caught;
    bool finallyRan = false;
    promise.then([&](int) { ++thenCalls; })
        .then([&] { ++thenCalls; })
        .finally([&] { finallyRan = true; })
        .catchError([&](const Error& error) { caught = error.message; });
    promise.reject(Error("http", "503"));
    EXPECT_EQ(thenCalls, 0);
    EXPECT_EQ(caught, "503");
    EXPECT_TRUE(finallyRan);
}

TEST(PromiseTest, ThrowingContinuationRejectsTheNextPromise)
{
    Promise<int> promise;
    std::string caught;
    promise.then([](int) -> int { throw std::runtime_error("broken answer"); })
        .catchError([&](const Error& error) { caught = error.kind + ":" + error.message; });
    promise.resolve(1);
    EXPECT_EQ(caught, "exception:broken answer");
}

TEST(PromiseTest, ErrorContextKeepsTheCause)
{
    Error cause("http", "503");
    Error wrapped = cause.withContext("lobby refresh");
    EXPECT_EQ(wrapped.describe(), "lobby refresh: 503");
    ASSERT_TRUE(wrapped.cause);
    EXPECT_EQ(wrapped.cause->message, "503");
    EXPECT_EQ(wrapped.message, "503");

    // Every layer shows its context, outermost first; a layer with a message of its own shows it.
    EXPECT_EQ(wrapped.withContext("lobby").describe(), "lobby: lobby refresh: 503");
    Error other("rest", "no balance");
    other.cause = std::make_shared<const Error>(wrapped);
    EXPECT_EQ(other.withContext("header").describe(), "header: no balance: lobby refresh: 503");
    EXPECT_EQ(Error("http", "0").describe(), "0");
}

TEST(PromiseTest, UnsettledPromiseReleasesNothingItDoesNotOwn)
{
    auto owner = std::make_shared<int>(5);
    std::weak_ptr<int> watch = owner;
    {
        Promise<int> promise;
        promise.then([weak = std::weak_ptr<int>(owner)](int) {
            if (auto locked = weak.lock()) {
                ++*locked;
            }
        });
    }
    owner.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(SignalTest, SlotDisconnectedDuringEmitIsNotCalled)
{
    engine::Signal<int> signal;
    std::vector<int> seen;
    engine::ConnectionId second = 0;
    signal.connect([&](int value) {
        seen.push_back(value);
        signal.disconnect(second);
    });
    second = signal.connect([&](int value) { seen.push_back(value * 10); });
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(signal.slotCount(), 1U);
}

} // namespace
