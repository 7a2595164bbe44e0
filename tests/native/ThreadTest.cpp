/*
 * Runs library calls side by side to check that replies are not mixed up and that a slow call does
 * not hold up the others. Some tests start many threads at once; the others stop one call inside a
 * chosen Windows function and act while it is stuck there. The stop works through
 * `machine.beforeCall`, which runs before the machine is locked, so other threads can go on using
 * the pretend Windows.
 */
#include <atomic>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Library.h"

namespace {

using fake::machine;
using Threads = Library;

/// ConsultarSAT(1) on a thread of its own, held up at the entry of one Windows function.
class StalledCall {
public:
    // Returns once the call is stuck, so the tests need no sleeps. `function` must be one that
    // ConsultarSAT reaches, or the wait here has no end.
    explicit StalledCall(const std::string& function) {
        machine.beforeCall = [this, function](const std::string& called) {
            // Only the first arrival is held; later ones, from whichever thread, pass.
            if (called == function && !caught.exchange(true)) {
                stalled.count_down();
                released.wait();
            }
        };
        result = std::async(std::launch::async, [] { return take(ConsultarSAT(1)); });
        stalled.wait();
    }

    // The hook refers to this object and must go with it. `finish` has to come first, since
    // destroying the future waits for the thread.
    ~StalledCall() { machine.beforeCall = nullptr; }

    std::string finish() {
        released.count_down();
        return result.get();
    }

private:
    std::atomic<bool> caught = false;
    std::latch stalled{1};
    std::latch released{1};
    std::future<std::string> result;
};

/// Makes many calls from several threads at once, each call with a number of its own.
void callFromManyThreads(const std::function<void(int numeroSessao)>& call) {
    constexpr int kThreads = 6;
    constexpr int kCallsEach = 200;
    // Six digits from the start, so the numbers in the replies need no filling with zeros.
    std::atomic<int> numeroSessao = 100'000;
    std::latch start(kThreads);
    // Declared last and so destroyed first: the threads are joined while the counter and the latch
    // still exist.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int count = 0; count < kCallsEach; ++count) {
                call(numeroSessao.fetch_add(1, std::memory_order_relaxed));
            }
        });
    }
}

TEST_F(Threads, OverlappingCallsEachGetTheirOwnReply) {
    callFromManyThreads([](int numeroSessao) {
        EXPECT_EQ(take(ConsultarSAT(numeroSessao)), std::to_string(numeroSessao) + "|1|2|ok");
    });
}

TEST_F(Threads, CallsSurviveRepluggingAndShutDown) {
    std::mutex loaderLock;  // Windows never delivers two notifications at once.
    callFromManyThreads([&](int numeroSessao) {
        // Among the 1,200 numbers, 30 replug the device and 90 others shut the library down.
        if (numeroSessao % 40 == 0) {
            fake::unplug();
            fake::plugIn();
        } else if (numeroSessao % 10 == 0) {
            const std::lock_guard lock(loaderLock);
            unload();
        }
        const std::string reply = take(ConsultarSAT(numeroSessao));
        EXPECT_TRUE(reply.empty() || reply == std::to_string(numeroSessao) + "|1|2|ok") << reply;
    });
}

TEST_F(Threads, AnExchangeHoldsUpNeitherThePlugTestNorAReconnect) {
    StalledCall call("ReadFile");
    EXPECT_TRUE(DispositivoConectado());
    fake::unplug();
    fake::plugIn();
    // The stuck call still holds the port, so opening it again is refused.
    EXPECT_EQ(take(ConsultarSAT(2)), "");
    EXPECT_EQ(machine.calls["CloseHandle"], 0) << "the exchange still holds the old port";
    // Its handle went stale with the unplugging, so the read fails.
    EXPECT_EQ(call.finish(), "");

    EXPECT_EQ(take(ConsultarSAT(3)), "");
    EXPECT_EQ(take(ConsultarSAT(4)), "000004|1|2|ok");
}

TEST_F(Threads, AnExchangeOutlivesShutDownAndThenClosesThePort) {
    StalledCall call("ReadFile");
    unload();
    EXPECT_EQ(call.finish(), "000001|1|2|ok");
    EXPECT_FALSE(machine.portHeld);
}

TEST_F(Threads, TheEndOfTheProcessDoesNotWaitForAReconnect) {
    // Without a channel the next call has to open the port, which is where it gets stuck.
    unload();
    StalledCall call("CreateFileW");
    EXPECT_TRUE(DispositivoConectado());
    int processIsEnding = 0;
    // A third argument that is not null tells DllMain that the process is ending. It must return
    // while the other call is still stuck.
    EXPECT_EQ(DllMain(nullptr, DLL_PROCESS_DETACH, &processIsEnding), TRUE);
    call.finish();
}

}  // namespace
