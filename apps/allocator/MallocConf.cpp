// The game's objects are many and small and spread over the heap, and each frame walks most of
// them: on huge pages the walk misses the TLB far less. jemalloc reads this at its start.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:always";
}
