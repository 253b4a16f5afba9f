// Times decodeJpeg on each picture compiled into the program.
#include "Picture.h"

#include <QResource>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Times pilvoro::decodeJpeg on each named picture compiled in under ":/pictures/". main opens each
// resource, stops with status 1 at the first missing one, and registers one benchmark per picture,
// reported in milliseconds, before running them all.
const char* const pictures[] = {"w01.jpg", "w02.jpg", "w03.jpg", "w04.jpg",   "w05.jpg",   "w06.jpg",
                                "w07.jpg", "w08.jpg", "w09.jpg", "whole.jpg", "splash.jpg"};

void decode(benchmark::State& state, const QResource* resource)
{
    const auto* data = resource->data();
    const auto size = static_cast<std::size_t>(resource->size());
    // Only the decode is in the timed loop; DoNotOptimize keeps its result from being discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(pilvoro::decodeJpeg(data, size));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Each benchmark holds a raw pointer to its QResource, so the resources must outlive
    // RunSpecifiedBenchmarks. The unique_ptrs keep them at fixed addresses while the vector grows.
    std::vector<std::unique_ptr<QResource>> resources;
    for (const char* name : pictures) {
        resources.push_back(std::make_unique<QResource>(QStringLiteral(":/pictures/") + QLatin1String(name)));
        if (!resources.back()->isValid()) {
            std::fprintf(stderr, "no picture %s compiled in\n", name);
            return 1;
        }
        benchmark::RegisterBenchmark(name, decode, resources.back().get())->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
