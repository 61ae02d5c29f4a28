/*
 * Makes players' tokens, hashes them for lookup and takes them out of a request's header. The hash
 * covers the token's text as sent, its hexadecimal digits, not the bytes they stand for.
 */
#include "Tokens.h"

#include <openssl/evp.h>
#include <sys/random.h>

#include <stdexcept>

namespace vostral::server {

std::string NewToken() {
    std::array<std::uint8_t, 32> bytes{};
    std::size_t filled = 0;
    // getrandom may give fewer bytes than asked, so each pass continues where the last one
    // stopped.
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) throw std::runtime_error("the kernel's random source failed");
        filled += static_cast<std::size_t>(got);
    }
    return Hex(bytes);
}

TDigest Sha256(std::span<const std::uint8_t> bytes) {
    TDigest digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != digest.size())
        throw std::runtime_error("SHA-256 failed");
    return digest;
}

TDigest TokenHash(std::string_view token) {
    return Sha256({reinterpret_cast<const std::uint8_t*>(token.data()), token.size()});
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // The high half goes first: 0xA7 becomes "a7".
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    return text;
}

// The result is a view into the header's own text and must not outlive it.
std::optional<std::string_view> BearerToken(std::string_view header) {
    static constexpr std::string_view Scheme = "Bearer ";
    if (header.size() <= Scheme.size()) return std::nullopt;
    // Setting bit 0x20 folds the case of ASCII letters, so "BEARER " matches too; the size check
    // above keeps the index in range.
    for (std::size_t i = 0; i < Scheme.size(); ++i)
        if ((header[i] | 0x20) != (Scheme[i] | 0x20)) return std::nullopt;
    std::string_view token = header.substr(Scheme.size());
    while (!token.empty() && token.front() == ' ')
        token.remove_prefix(1);
    if (token.empty()) return std::nullopt;
    return token;
}

} // namespace vostral::server
