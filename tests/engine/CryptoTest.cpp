#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Base64.h"
#include "engine/crypto/RsaKeys.h"

using engine::Base64;
using engine::RsaPrivateKey;
using engine::RsaPublicKey;

namespace {

TEST(Base64, EncodesAndDecodesEveryLengthOfBytes) {
    std::string bytes;
    for (int i = 0; i < 40; ++i) {
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        EXPECT_EQ(Base64::Decode(text), bytes);
        bytes += char(i * 37 + 200);
    }
    EXPECT_EQ(Base64::Encode("Man"), "TWFu");
    EXPECT_EQ(Base64::Encode("Ma"), "TWE=");
    EXPECT_EQ(Base64::Encode("M"), "TQ==");
}

TEST(Base64, RefusesEveryTextWithMoreThanOneMeaning) {
    for (const char* text : {"TWF", "TWFu=", "TW=u", "T===", "TWE", "TW\nFu", "TW u", "TWF*", "TWE==", "=TWF",
                             "TWF=TWFu", "TR==", "TWF="}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
    EXPECT_EQ(Base64::Decode(""), std::string());
}

class RsaKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        signer_ = new RsaPrivateKey(*RsaPrivateKey::Generate(2048));
        other_ = new RsaPrivateKey(*RsaPrivateKey::Generate(2048));
    }
    static void TearDownTestSuite() {
        delete signer_;
        delete other_;
    }
    static RsaPrivateKey* signer_;
    static RsaPrivateKey* other_;
};
RsaPrivateKey* RsaKeysTest::signer_ = nullptr;
RsaPrivateKey* RsaKeysTest::other_ = nullptr;

TEST_F(RsaKeysTest, APublicKeyOf2048BitsIsThe392CharacterText) {
    const std::string text = signer_->PublicKeyBase64Der();
    EXPECT_EQ(text.size(), 392u);
    const std::optional<RsaPublicKey> key = RsaPublicKey::FromBase64Der(text);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->Bits(), 2048);
}

TEST_F(RsaKeysTest, OnlyTheSignedDataUnderTheMatchingKeyVerifies) {
    const std::string data = R"({"orderId":"LOCAL.000001","productId":"coins"})";
    const std::string signature = *signer_->SignSha1(data);
    const RsaPublicKey mine = *RsaPublicKey::FromBase64Der(signer_->PublicKeyBase64Der());
    const RsaPublicKey theirs = *RsaPublicKey::FromBase64Der(other_->PublicKeyBase64Der());
    EXPECT_TRUE(mine.VerifySha1(data, signature));
    EXPECT_FALSE(theirs.VerifySha1(data, signature));

    std::string flippedData = data;
    flippedData[10] ^= 0x01;
    EXPECT_FALSE(mine.VerifySha1(flippedData, signature));
    std::string flippedSignature = signature;
    flippedSignature[100] ^= 0x20;
    EXPECT_FALSE(mine.VerifySha1(data, flippedSignature));
    EXPECT_FALSE(mine.VerifySha1(data, signature.substr(0, signature.size() - 1)));
    EXPECT_FALSE(mine.VerifySha1(data, ""));
}

TEST_F(RsaKeysTest, APrivateKeyComesBackFromItsPem) {
    const std::optional<RsaPrivateKey> loaded = RsaPrivateKey::FromPem(signer_->ToPem());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PublicKeyBase64Der(), signer_->PublicKeyBase64Der());
    // A line of explanation above the key is allowed, as in the development key file.
    EXPECT_TRUE(RsaPrivateKey::FromPem("DEVELOPMENT KEY\n" + signer_->ToPem()));
}

TEST(RsaKeys, TextsThatAreNoKeyGiveNone) {
    EXPECT_FALSE(RsaPublicKey::FromBase64Der(""));
    EXPECT_FALSE(RsaPublicKey::FromBase64Der("not base64!"));
    EXPECT_FALSE(RsaPublicKey::FromBase64Der(Base64::Encode("just some bytes that are no key")));
    EXPECT_FALSE(RsaPrivateKey::FromPem(""));
    EXPECT_FALSE(RsaPrivateKey::FromPem("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"));
}

}  // namespace
