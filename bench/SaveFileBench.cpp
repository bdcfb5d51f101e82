// Encrypted save files: encrypt and write, read and decrypt, of texts from 1 KB to 1 MB, each next to a plain
// baseline on the same bytes in the same run (the cryptography library called directly, and a plain file
// write or read). Counters: bytes per second of the save text, and heap allocations per save or load.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include <openssl/evp.h>

#include "bench/AllocationCounter.h"
#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/SaveSettings.h"
#include "data/persistence/FileSystemPersistenceProvider.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"

namespace
{

using Vesk::Saving::Aes;
using Vesk::Saving::Crypt;
using Vesk::Saving::PersistenceProviders::FileSystemPersistenceProvider;
namespace SaveSettings = Vesk::Saving::SaveSettings;

// A JSON-like save text of about `size` bytes.
std::string SaveText(size_t size)
{
    // The text has the shape of a data container's file: one object under "D", whose values are
    // small JSON texts with their quotes escaped.
    std::string text = "{\"D\":{";
    // The margin of 40 covers an entry: the longest at 1 MB takes 38 characters (five digits of
    // index, seven of value). For 1024 the loop stops at 988 characters after 32 entries, the
    // closing line brings that to 998, and 26 spaces fill the rest.
    for (int entry = 0; text.size() + 40 < size; ++entry)
        text += "\"Variable" + std::to_string(entry) + "\":\"{\\\"Value\\\":" + std::to_string(entry * 37) + "}\",";
    // Each entry ends in a comma, so a last member without one is needed to keep the text valid
    // JSON.
    text += "\"End\":\"\"}}";
    // The max keeps resize from cutting the closing braces off when the last entry and the tail
    // run slightly past the size. Trailing spaces are legal whitespace in JSON.
    text.resize(std::max(text.size(), size), ' ');
    return text;
}

// A folder of this run's files, removed when the program ends.
struct BenchFolderHolder
{
    // The process id in the name keeps two runs at the same time out of each other's files.
    std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("save-file-bench-" + std::to_string(::getpid()));
    BenchFolderHolder() { std::filesystem::create_directories(Path); }
    ~BenchFolderHolder()
    {
        // The overload with an error code does not throw. An exception leaving this destructor
        // would end the program, so a folder that cannot be removed is left behind.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

// The static is built at the first call, so the folder appears once a file benchmark runs, and its
// destructor runs at normal program exit, after the benchmarks.
const std::filesystem::path& BenchFolder()
{
    static const BenchFolderHolder folder;
    return folder.Path;
}

// One derivation yields 32 bytes that serve as two values: bytes 0 to 15 are the AES-128 key and
// bytes 16 to 31 the CBC start vector. It takes the same password and salt as Wrapper.
struct DerivedKey
{
    unsigned char bytes[32];
    DerivedKey()
    {
        // Sixteen bytes of the salt are read whatever its real length, so SALT must hold at least
        // that many.
        PKCS5_PBKDF2_HMAC(SaveSettings::DATA_CONTAINER_PASSWORD.data(),
                          static_cast<int>(SaveSettings::DATA_CONTAINER_PASSWORD.size()), SaveSettings::SALT.data(), 16,
                          2, EVP_sha1(), 32, bytes);
    }
    const unsigned char* Key() const { return bytes; }
    const unsigned char* Vector() const { return bytes + 16; }
};

// The baseline cipher: one context, whole buffers, the library's own Base64 block coder.
class PlainEvp
{
public:
    // Pads, encrypts and Base64-encodes in one pass over the whole text. For 1024 bytes of text
    // the cipher has 1040 bytes and the result 1388 characters.
    std::string Encrypt(const std::string& text)
    {
        // CBC padding adds 1 to 16 bytes, a full block when the text already ends on a block
        // boundary, so 16 spare bytes are enough.
        _cipher.resize(text.size() + 16);
        int written = 0;
        int tail = 0;
        // Setting cipher, key and vector again restarts the context, which lets one context serve
        // call after call and both directions.
        EVP_EncryptInit_ex(_context.get(), EVP_aes_128_cbc(), nullptr, _key.Key(), _key.Vector());
        EVP_EncryptUpdate(_context.get(), _cipher.data(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
        EVP_EncryptFinal_ex(_context.get(), _cipher.data() + written, &tail);
        // Base64 turns each started group of 3 bytes into 4 characters: (1040 + 2) / 3 * 4 = 1388.
        // The extra byte is for the terminating zero that EVP_EncodeBlock writes, and the resize
        // below drops it again.
        std::string stored((static_cast<size_t>(written + tail) + 2) / 3 * 4 + 1, '\0');
        const int length =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(stored.data()), _cipher.data(), written + tail);
        stored.resize(static_cast<size_t>(length));
        return stored;
    }

    // Reverses Encrypt: decode the Base64 text into _cipher, then decrypt straight into the result
    // string.
    std::string Decrypt(const std::string& stored)
    {
        _cipher.resize(stored.size() / 4 * 3);
        int decoded = EVP_DecodeBlock(_cipher.data(), reinterpret_cast<const unsigned char*>(stored.data()),
                                      static_cast<int>(stored.size()));
        // EVP_DecodeBlock counts the '=' padding as decoded zero bytes, so its length is a
        // multiple of 3. For 1388 characters it returns 1041, and the single '=' at the end brings
        // that back to the 1040 bytes of cipher. Without this the cipher would not be a whole
        // number of blocks and the final step would fail.
        decoded -= stored.size() >= 2 && stored[stored.size() - 2] == '=' ? 2 : (stored.back() == '=' ? 1 : 0);
        std::string text(static_cast<size_t>(decoded), '\0');
        int written = 0;
        int tail = 0;
        auto* out = reinterpret_cast<unsigned char*>(text.data());
        EVP_DecryptInit_ex(_context.get(), EVP_aes_128_cbc(), nullptr, _key.Key(), _key.Vector());
        EVP_DecryptUpdate(_context.get(), out, &written, _cipher.data(), decoded);
        // The last block is held back until here, where its padding is checked and removed. That
        // is why the text is shortened afterwards, from 1040 to 1024 bytes in the example.
        EVP_DecryptFinal_ex(_context.get(), out + written, &tail);
        text.resize(static_cast<size_t>(written + tail));
        return text;
    }

private:
    DerivedKey _key;
    // The deleter frees the context together with the object, so a PlainEvp can be made per
    // benchmark run without leaking one.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free};
    // Scratch buffer shared by Encrypt and Decrypt. It keeps its capacity between calls, so after
    // the first pass at a given size it needs no new memory.
    std::basic_string<unsigned char> _cipher;
};

// One instance for all the benchmarks that use the wrapper, built at the first call.
Crypt<Aes>& Wrapper()
{
    static Crypt<Aes> crypt(SaveSettings::DATA_CONTAINER_PASSWORD, SaveSettings::SALT);
    return crypt;
}

// Call it after the timed loop, when the iteration count is final. textSize is the size of the
// plain text, not of the longer stored one, so the rates of wrapper, library and plain file can be
// compared directly.
void SetCounters(benchmark::State& state, size_t textSize, uint64_t allocationsBefore)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * textSize));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore),
                                                  benchmark::Counter::kAvgIterations);
    // The label tells the reader that "allocs" then leaves out what the cryptography library
    // allocates itself.
    if (!Bench::CountsCryptoAllocations())
        state.SetLabel("library allocations not counted");
}

// Gives 1024, 10240, 102400 and 1048576 bytes. Each value arrives in a benchmark as
// state.range(0).
void SizeArguments(benchmark::internal::Benchmark* benchmark)
{
    for (const int size : {1 << 10, 10 << 10, 100 << 10, 1 << 20})
        benchmark->Arg(size);
}

// ---- in memory: our wrapper against the library called directly ----

void BM_Encrypt(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(Wrapper().Encrypt(text));
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_Encrypt)->Apply(SizeArguments);

void BM_Encrypt_PlainEvp(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    // Made before the allocation count is read, so the key derivation and the new context are not
    // charged to the loop.
    PlainEvp plain;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(plain.Encrypt(text));
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_Encrypt_PlainEvp)->Apply(SizeArguments);

void BM_Decrypt(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    // Encrypted once ahead of the count, so the loop holds nothing but decryption.
    const std::string stored = Wrapper().Encrypt(text);
    std::string decrypted;
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        std::string fresh; // a load's text is new each time
        Wrapper().Decrypt(stored, fresh);
        benchmark::DoNotOptimize(fresh.data());
    }
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_Decrypt)->Apply(SizeArguments);

void BM_Decrypt_PlainEvp(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    PlainEvp plain;
    // The same object encrypts and decrypts, so both directions use the same key and vector.
    const std::string stored = plain.Encrypt(text);
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(plain.Decrypt(stored));
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_Decrypt_PlainEvp)->Apply(SizeArguments);

// ---- through the file: the provider's atomic save and its load, against a plain write and read ----

void BM_EncryptAndWrite(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    FileSystemPersistenceProvider provider((BenchFolder() / "wrapped.dat").string());
    const uint64_t before = Bench::AllocationCount();
    // The encryption is part of the timed step, as in a real save, and each pass replaces the same
    // file.
    for (auto _ : state)
        provider.SaveData(Wrapper().Encrypt(text));
    SetCounters(state, text.size(), before);
}
// Real time, because a write may wait for the disk and CPU time would leave that wait out of the
// result.
BENCHMARK(BM_EncryptAndWrite)->Apply(SizeArguments)->UseRealTime();

void BM_EncryptAndWrite_PlainEvp(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    const std::filesystem::path path = BenchFolder() / "plain-evp.dat";
    PlainEvp plain;
    std::string error;
    const uint64_t before = Bench::AllocationCount();
    // The same steps as BM_EncryptAndWrite but without the wrapper and the provider, so the
    // difference between the two is their cost.
    for (auto _ : state)
        Engine::AtomicFile::TryWriteAllText(path, plain.Encrypt(text), error);
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_EncryptAndWrite_PlainEvp)->Apply(SizeArguments)->UseRealTime();

void BM_WritePlainText(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    const std::filesystem::path path = BenchFolder() / "plain.dat";
    std::string error;
    const uint64_t before = Bench::AllocationCount();
    // No cipher and no Base64 here: the file holds the text itself, 1024 bytes where the encrypted
    // one holds 1388.
    for (auto _ : state)
        Engine::AtomicFile::TryWriteAllText(path, text, error);
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_WritePlainText)->Apply(SizeArguments)->UseRealTime();

void BM_ReadAndDecrypt(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    FileSystemPersistenceProvider provider((BenchFolder() / "wrapped-read.dat").string());
    // The file is written once before counting. The loop then reads that same file again and
    // again.
    provider.SaveData(Wrapper().Encrypt(text));
    const uint64_t before = Bench::AllocationCount();
    for (auto _ : state)
    {
        // Both strings are new in each pass, so a load pays for its own buffers instead of reusing
        // those of the pass before.
        std::string stored;
        std::string decrypted;
        provider.Load(stored);
        Wrapper().Decrypt(stored, decrypted);
        benchmark::DoNotOptimize(decrypted.data());
    }
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_ReadAndDecrypt)->Apply(SizeArguments);

void BM_ReadAndDecrypt_PlainEvp(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    const std::filesystem::path path = BenchFolder() / "plain-evp-read.dat";
    PlainEvp plain;
    Engine::AtomicFile::WriteAllText(path, plain.Encrypt(text));
    const uint64_t before = Bench::AllocationCount();
    // File text, decoding and decryption in one expression. The file was written by the same
    // object, so the key matches.
    for (auto _ : state)
        benchmark::DoNotOptimize(plain.Decrypt(Engine::ReadAllText(path)));
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_ReadAndDecrypt_PlainEvp)->Apply(SizeArguments);

void BM_ReadPlainText(benchmark::State& state)
{
    const std::string text = SaveText(static_cast<size_t>(state.range(0)));
    const std::filesystem::path path = BenchFolder() / "plain-read.dat";
    Engine::AtomicFile::WriteAllText(path, text);
    const uint64_t before = Bench::AllocationCount();
    // The floor for the two load benchmarks above: reading alone, of the unencrypted text.
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::ReadAllText(path));
    SetCounters(state, text.size(), before);
}
BENCHMARK(BM_ReadPlainText)->Apply(SizeArguments);

} // namespace
