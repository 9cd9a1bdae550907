/*
 * Serves HTTPS on loopback with a certificate that is signed by its own key, and checks that the
 * client reports a connection error that mentions the certificate, not the served body.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/net/http/http_client.h"

namespace {

TEST(Https, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, so no chain leads from here to an authority.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const auto&, auto& response) { response.set_content("forged", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // Declared after the server, so it joins before the server is destroyed; that join returns
    // because stop() ends the listening loop first.
    const std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    const auto response = Engine::HttpClient().Perform({"https://127.0.0.1:" + std::to_string(port)});
    server.stop();

    EXPECT_EQ(response.result, Engine::WebResult::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
