/*
 * Checks factories kept in a container: each Create call passes its arguments to a new object's
 * constructor and then has the object injected. The factory belongs to the context it was bound
 * in, and uses that context for injection even when it is reached through a scene. Creation
 * therefore fails if only the scene has the needed binding.
 */
#include "platform/di/factory.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

class Logger {
public:
    explicit Logger(std::string channel) : channel(std::move(channel)) {}
    std::string channel;
};

// A request made from a URL, with its log channel from the container.
class Request : public di::Injectable {
public:
    explicit Request(std::string url) : url(std::move(url)) {}
    // The URL comes from the caller through the constructor, the logger from the container. A
    // missing "http" logger makes Create raise the error.
    void Inject(di::Injector& injector) override { logger = injector.Resolve<Logger>("http"); }
    std::string url;
    std::shared_ptr<Logger> logger;
    class Factory;
};
class Request::Factory : public di::Factory<Request, std::string> {
    using di::Factory<Request, std::string>::Factory;
};

TEST(FactoryTest, CreatesNewInjectedObjectsFromItsArguments) {
    di::Context project;
    project.Bind<Logger>().WithId("http").FromInstance(std::make_shared<Logger>("http")).AsCached();
    di::BindFactory<Request::Factory>(project);
    di::Context scene(&project);

    auto factory = scene.Resolve<Request::Factory>();
    // Binding in the project gives one shared factory, also when a scene asks for it.
    EXPECT_EQ(factory, project.Resolve<Request::Factory>());
    auto first = factory->Create("/options/load");
    auto second = factory->Create("/player/save");
    EXPECT_EQ(first->url, "/options/load");
    EXPECT_EQ(second->url, "/player/save");
    ASSERT_NE(first->logger, nullptr);
    // The requests are separate objects, but the cached logger binding gives both the same one.
    EXPECT_EQ(first->logger, second->logger);
}

TEST(FactoryTest, AProjectFactoryDoesNotSeeSceneBindings) {
    di::Context project;
    di::BindFactory<Request::Factory>(project);
    di::Context scene(&project);
    scene.Bind<Logger>().WithId("http").FromInstance(std::make_shared<Logger>("scene"));
    // The factory outlives scenes, so it makes its objects from its own context.
    EXPECT_THROW(scene.Resolve<Request::Factory>()->Create("/x"), di::ResolveError);
}

}  // namespace
