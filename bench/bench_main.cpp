// The benchmarks' main: runs them as the library's own main does, but the program fails when
// any benchmark reported an error, so that one that no longer does what it times fails its
// test and stops bench/run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Passes every report on to the reporter the command line chose, noting errors.
class error_noting_reporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            failed_ = failed_ || run.error_occurred;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    bool failed() const { return failed_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_{benchmark::CreateDefaultDisplayReporter()};
    bool failed_ = false;
};

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    error_noting_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
