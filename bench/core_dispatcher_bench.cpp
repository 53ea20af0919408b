// Cost of the event bus's hot paths: a local send to ten handlers of one priority with a payload on
// the stack (which must not allocate), and writing plus reading an `EventInfo_IIIV` body with a
// writer that is reused. Allocations are counted with a replaced global operator new.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "platform/net/reader.h"
#include "platform/net/writer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"

namespace {

struct Counter {
    long hits = 0;
    void On(EventId, EventInfo* info) { hits += static_cast<EventInfo_I*>(info)->int1; }
};

void BM_SendLocalEventToTenHandlers(benchmark::State& state) {
    Counter counters[10];
    for (Counter& c : counters) {
        Dispatcher::Subscribe(EventId::GoldAcquired, Dispatcher::EventSubscribeHandler(&c, &Counter::On),
                              Dispatcher::NORMAL_PRIORITY);
    }
    const long before = kr_bench::Allocations();
    for (auto _ : state) {
        EventInfo_I info(1);
        Dispatcher::SendLocalEvent(EventId::GoldAcquired, &info);
        benchmark::DoNotOptimize(counters[9].hits);
    }
    state.counters["allocs_per_send"] =
        static_cast<double>(kr_bench::Allocations() - before) / static_cast<double>(state.iterations());
    for (Counter& c : counters) {
        Dispatcher::Unsubscribe(EventId::GoldAcquired, Dispatcher::EventSubscribeHandler(&c, &Counter::On));
    }
}
BENCHMARK(BM_SendLocalEventToTenHandlers);

void BM_EncodeDecodeIIIV(benchmark::State& state) {
    const EventInfo_IIIV sent(1, 2, 3, {1.0f, 2.0f, 3.0f});
    net::Writer out;
    sent.Write(out);  // the buffer reaches its size once, before the count starts
    const long before = kr_bench::Allocations();
    for (auto _ : state) {
        out.Clear();
        sent.Write(out);
        net::Reader in(out.Bytes());
        EventInfo_IIIV read;
        read.Read(in);
        benchmark::DoNotOptimize(read.vector);
        benchmark::DoNotOptimize(in.Ok());
    }
    state.counters["allocs_per_round"] =
        static_cast<double>(kr_bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EncodeDecodeIIIV);

// The receiving path as the network takes it: a new payload picked by the id's range.
void BM_CommonDeserializeIIIV(benchmark::State& state) {
    const net::ByteArray body = EventInfo_IIIV(1, 2, 3, {1.0f, 2.0f, 3.0f}).Serialize();
    for (auto _ : state) {
        auto read = EventInfo::CommonDeserialize(600, body, 0);
        benchmark::DoNotOptimize(read.get());
    }
}
BENCHMARK(BM_CommonDeserializeIIIV);

}  // namespace

BENCHMARK_MAIN();
