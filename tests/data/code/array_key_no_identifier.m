@implementation plain_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.b = [[dict objectForKey:@"b"] intValue];
    }
    return self;
}

@end

@implementation TUser

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [[dict objectForKey:@"a"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {

        NSArray* rawArray_users = [dict objectForKey:@"user-list"];
        NSMutableArray* array_users = [NSMutableArray arrayWithCapacity:[rawArray_users count]];
        for (NSDictionary* sub_users in rawArray_users)
        {
            TUser* item = [[TUser alloc] initWithDictionary:sub_users];
            [array_users addObject:item];
        }
        self.users = array_users;


        NSArray* rawArray_plain = [dict objectForKey:@"plain"];
        NSMutableArray* array_plain = [NSMutableArray arrayWithCapacity:[rawArray_plain count]];
        for (NSDictionary* sub_plain in rawArray_plain)
        {
            plain_Item* item = [[plain_Item alloc] initWithDictionary:sub_plain];
            [array_plain addObject:item];
        }
        self.p = array_plain;

    }
    return self;
}

@end

