// Shared helpers for the engine tests live here as they are needed.
namespace quendal_test {
int supportLinked() { return 1; }
}  // namespace quendal_test
