@implementation TWSearchMetadata

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.completedIn = [[dict objectForKey:@"completed_in"] doubleValue];
        self.maxId = [[dict objectForKey:@"max_id"] longLongValue];
        self.maxIdStr = [dict objectForKey:@"max_id_str"];
        self.nextResults = [dict objectForKey:@"next_results"];
        self.query = [dict objectForKey:@"query"];
        self.refreshUrl = [dict objectForKey:@"refresh_url"];
        self.count = [[dict objectForKey:@"count"] intValue];
        self.sinceId = [[dict objectForKey:@"since_id"] intValue];
        self.sinceIdStr = [dict objectForKey:@"since_id_str"];
    }
    return self;
}

@end

@implementation TWUserMentionsItem

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.screenName = [dict objectForKey:@"screen_name"];
        self.name = [dict objectForKey:@"name"];
        self.id = [[dict objectForKey:@"id"] intValue];
        self.idStr = [dict objectForKey:@"id_str"];
        self.indices = [dict objectForKey:@"indices"];
    }
    return self;
}

@end

@implementation TWUrlsItem2

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.url = [dict objectForKey:@"url"];
        self.expandedUrl = [dict objectForKey:@"expanded_url"];
        self.displayUrl = [dict objectForKey:@"display_url"];
        self.indices = [dict objectForKey:@"indices"];
    }
    return self;
}

@end

@implementation TWHashtagsItem

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.text = [dict objectForKey:@"text"];
        self.indices = [dict objectForKey:@"indices"];
    }
    return self;
}

@end

@implementation TWEntities2

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {

        NSArray* rawArray_hashtags = [dict objectForKey:@"hashtags"];
        NSMutableArray* array_hashtags = [NSMutableArray arrayWithCapacity:[rawArray_hashtags count]];
        for (NSDictionary* sub_hashtags in rawArray_hashtags)
        {
            TWHashtagsItem* item = [[TWHashtagsItem alloc] initWithDictionary:sub_hashtags];
            [array_hashtags addObject:item];
        }
        self.hashtags = array_hashtags;

        self.symbols = [dict objectForKey:@"symbols"];

        NSArray* rawArray_urls = [dict objectForKey:@"urls"];
        NSMutableArray* array_urls = [NSMutableArray arrayWithCapacity:[rawArray_urls count]];
        for (NSDictionary* sub_urls in rawArray_urls)
        {
            TWUrlsItem2* item = [[TWUrlsItem2 alloc] initWithDictionary:sub_urls];
            [array_urls addObject:item];
        }
        self.urls = array_urls;


        NSArray* rawArray_user_mentions = [dict objectForKey:@"user_mentions"];
        NSMutableArray* array_user_mentions = [NSMutableArray arrayWithCapacity:[rawArray_user_mentions count]];
        for (NSDictionary* sub_user_mentions in rawArray_user_mentions)
        {
            TWUserMentionsItem* item = [[TWUserMentionsItem alloc] initWithDictionary:sub_user_mentions];
            [array_user_mentions addObject:item];
        }
        self.userMentions = array_user_mentions;

    }
    return self;
}

@end

@implementation TWDescription

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.urls = [dict objectForKey:@"urls"];
    }
    return self;
}

@end

@implementation TWUrlsItem

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.url = [dict objectForKey:@"url"];
        self.expandedUrl = [dict objectForKey:@"expanded_url"];
        self.displayUrl = [dict objectForKey:@"display_url"];
        self.indices = [dict objectForKey:@"indices"];
    }
    return self;
}

@end

@implementation TWUrl

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {

        NSArray* rawArray_urls = [dict objectForKey:@"urls"];
        NSMutableArray* array_urls = [NSMutableArray arrayWithCapacity:[rawArray_urls count]];
        for (NSDictionary* sub_urls in rawArray_urls)
        {
            TWUrlsItem* item = [[TWUrlsItem alloc] initWithDictionary:sub_urls];
            [array_urls addObject:item];
        }
        self.urls = array_urls;

    }
    return self;
}

@end

@implementation TWEntities

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.url = [[TWUrl alloc] initWithDictionary:[dict objectForKey:@"url"]];
        self.theDescription = [[TWDescription alloc] initWithDictionary:[dict objectForKey:@"description"]];
    }
    return self;
}

@end

@implementation TWUser

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.id = [[dict objectForKey:@"id"] intValue];
        self.idStr = [dict objectForKey:@"id_str"];
        self.name = [dict objectForKey:@"name"];
        self.screenName = [dict objectForKey:@"screen_name"];
        self.location = [dict objectForKey:@"location"];
        self.theDescription = [dict objectForKey:@"description"];
        self.url = [dict objectForKey:@"url"];
        self.entities = [[TWEntities alloc] initWithDictionary:[dict objectForKey:@"entities"]];
        self.protected = [[dict objectForKey:@"protected"] boolValue];
        self.followersCount = [[dict objectForKey:@"followers_count"] intValue];
        self.friendsCount = [[dict objectForKey:@"friends_count"] intValue];
        self.listedCount = [[dict objectForKey:@"listed_count"] intValue];
        self.createdAt = [dict objectForKey:@"created_at"];
        self.favouritesCount = [[dict objectForKey:@"favourites_count"] intValue];
        self.utcOffset = [dict objectForKey:@"utc_offset"];
        self.timeZone = [dict objectForKey:@"time_zone"];
        self.geoEnabled = [[dict objectForKey:@"geo_enabled"] boolValue];
        self.verified = [[dict objectForKey:@"verified"] boolValue];
        self.statusesCount = [[dict objectForKey:@"statuses_count"] intValue];
        self.lang = [dict objectForKey:@"lang"];
        self.contributorsEnabled = [[dict objectForKey:@"contributors_enabled"] boolValue];
        self.isTranslator = [[dict objectForKey:@"is_translator"] boolValue];
        self.isTranslationEnabled = [[dict objectForKey:@"is_translation_enabled"] boolValue];
        self.profileBackgroundColor = [dict objectForKey:@"profile_background_color"];
        self.profileBackgroundImageUrl = [dict objectForKey:@"profile_background_image_url"];
        self.profileImageUrl = [dict objectForKey:@"profile_image_url"];
        self.profileImageUrlHttps = [dict objectForKey:@"profile_image_url_https"];
        self.profileLinkColor = [dict objectForKey:@"profile_link_color"];
        self.profileUseBackgroundImage = [[dict objectForKey:@"profile_use_background_image"] boolValue];
        self.defaultProfile = [[dict objectForKey:@"default_profile"] boolValue];
        self.defaultProfileImage = [[dict objectForKey:@"default_profile_image"] boolValue];
        self.following = [[dict objectForKey:@"following"] boolValue];
        self.followRequestSent = [[dict objectForKey:@"follow_request_sent"] boolValue];
        self.notifications = [[dict objectForKey:@"notifications"] boolValue];
    }
    return self;
}

@end

@implementation TWMetadata

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.resultType = [dict objectForKey:@"result_type"];
        self.isoLanguageCode = [dict objectForKey:@"iso_language_code"];
    }
    return self;
}

@end

@implementation TWStatusesItem

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.metadata = [[TWMetadata alloc] initWithDictionary:[dict objectForKey:@"metadata"]];
        self.createdAt = [dict objectForKey:@"created_at"];
        self.id = [[dict objectForKey:@"id"] longLongValue];
        self.idStr = [dict objectForKey:@"id_str"];
        self.text = [dict objectForKey:@"text"];
        self.source = [dict objectForKey:@"source"];
        self.truncated = [[dict objectForKey:@"truncated"] boolValue];
        self.inReplyToStatusId = [dict objectForKey:@"in_reply_to_status_id"];
        self.inReplyToStatusIdStr = [dict objectForKey:@"in_reply_to_status_id_str"];
        self.inReplyToUserId = [dict objectForKey:@"in_reply_to_user_id"];
        self.inReplyToUserIdStr = [dict objectForKey:@"in_reply_to_user_id_str"];
        self.inReplyToScreenName = [dict objectForKey:@"in_reply_to_screen_name"];
        self.user = [[TWUser alloc] initWithDictionary:[dict objectForKey:@"user"]];
        self.geo = [dict objectForKey:@"geo"];
        self.coordinates = [dict objectForKey:@"coordinates"];
        self.place = [dict objectForKey:@"place"];
        self.contributors = [dict objectForKey:@"contributors"];
        self.retweetCount = [[dict objectForKey:@"retweet_count"] intValue];
        self.favoriteCount = [[dict objectForKey:@"favorite_count"] intValue];
        self.entities = [[TWEntities2 alloc] initWithDictionary:[dict objectForKey:@"entities"]];
        self.favorited = [[dict objectForKey:@"favorited"] boolValue];
        self.retweeted = [[dict objectForKey:@"retweeted"] boolValue];
        self.possiblySensitive = [[dict objectForKey:@"possibly_sensitive"] boolValue];
        self.lang = [dict objectForKey:@"lang"];
    }
    return self;
}

@end

@implementation TWRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {

        NSArray* rawArray_statuses = [dict objectForKey:@"statuses"];
        NSMutableArray* array_statuses = [NSMutableArray arrayWithCapacity:[rawArray_statuses count]];
        for (NSDictionary* sub_statuses in rawArray_statuses)
        {
            TWStatusesItem* item = [[TWStatusesItem alloc] initWithDictionary:sub_statuses];
            [array_statuses addObject:item];
        }
        self.statuses = array_statuses;

        self.searchMetadata = [[TWSearchMetadata alloc] initWithDictionary:[dict objectForKey:@"search_metadata"]];
    }
    return self;
}

@end

