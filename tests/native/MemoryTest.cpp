// A program of its own, because it replaces the allocator.
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "Library.h"

namespace {

constexpr long kUnlimited = std::numeric_limits<long>::max();

long allocationsLeft = kUnlimited;
long liveBlocks = 0;

// The stand-in's own memory is neither rationed nor counted.
void* allocate(std::size_t size) noexcept {
    if (!fake::insideWindows) {
        if (--allocationsLeft < 0) {
            return nullptr;
        }
        ++liveBlocks;
    }
    return std::malloc(size);
}

void release(void* block) noexcept {
    if (block != nullptr && !fake::insideWindows) {
        --liveBlocks;
    }
    std::free(block);
}

/// Runs `call` with memory running out at its first allocation, then at its second, and so on until
/// it has enough. `check` gets each result, and whether memory ran out.
void starve(auto call, auto check) {
    for (long allowed = 0;; ++allowed) {
        allocationsLeft = allowed;
        const auto result = call();
        const bool ranOut = std::exchange(allocationsLeft, kUnlimited) < 0;
        check(result, ranOut);
        if (!ranOut) {
            EXPECT_GT(allowed, 0);
            return;
        }
    }
}

using Memory = Library;

TEST_F(Memory, AFinishedCallLeavesOnlyTheReturnedBuffer) {
    const std::string sale(3'000, 'x');
    const long before = liveBlocks;
    const std::unique_ptr<char[]> reply(EnviarDadosVenda(1, "code", sale.c_str()));
    EXPECT_EQ(liveBlocks - before, 1);
    EXPECT_STREQ(reply.get(), "000001|1|2|ok");
}

TEST_F(Memory, ACommandWithoutMemoryGivesTheEmptyResult) {
    starve([] { return EnviarDadosVenda(1, "code", "<CFe>a document that needs the heap</CFe>"); },
           [](char* result, bool ranOut) {
               // The empty result of last resort is not on the heap.
               EXPECT_EQ(ranOut ? result : take(result), ranOut ? "" : "000001|1|2|ok");
           });
}

TEST_F(Memory, LoadingAndThePlugTestSurviveWithoutMemory) {
    starve(DispositivoConectado, [](bool connected, bool ranOut) { EXPECT_NE(connected, ranOut); });
    unload();
    starve([] { return DllMain(nullptr, DLL_PROCESS_ATTACH, nullptr); },
           [](BOOL loaded, bool ranOut) {
               EXPECT_EQ(loaded, TRUE);
               EXPECT_NE(fake::machine.portHeld, ranOut);
           });
}

}  // namespace

void* operator new(std::size_t size) {
    void* const block = allocate(size);
    return block != nullptr ? block : throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}
