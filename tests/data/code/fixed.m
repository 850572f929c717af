@implementation Tfor

@synthesize x = _x;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.x = [[dict objectForKey:@"x"] intValue];
    }
    return self;
}

@end

@implementation To

@synthesize for_ = _for_;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.for_ = [[Tfor alloc] initWithDictionary:[dict objectForKey:@"for"]];
    }
    return self;
}

@end

@implementation userList_Item

@synthesize class_ = _class_;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.class_ = [dict objectForKey:@"class"];
    }
    return self;
}

@end

@implementation TRoot

@synthesize firstName2 = _firstName2;
@synthesize firstName = _firstName;
@synthesize for_ = _for_;
@synthesize ids = _ids;
@synthesize id = _id;
@synthesize r = _r;
@synthesize userList = _userList;
@synthesize o = _o;

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.firstName2 = [dict objectForKey:@"first-name"];
        self.firstName = [dict objectForKey:@"firstName"];
        self.for_ = [dict objectForKey:@"for"];
        self.ids = [dict objectForKey:@"ids"];
        self.id = [[dict objectForKey:@"id"] longLongValue];
        self.r = [[dict objectForKey:@"r"] doubleValue];

        NSArray* rawArray_userList = [dict objectForKey:@"user-list"];
        NSMutableArray* array_userList = [NSMutableArray arrayWithCapacity:[rawArray_userList count]];
        for (NSDictionary* sub_userList in rawArray_userList)
        {
            userList_Item* item = [[userList_Item alloc] initWithDictionary:sub_userList];
            [array_userList addObject:item];
        }
        self.userList = array_userList;

        self.o = [[To alloc] initWithDictionary:[dict objectForKey:@"o"]];
    }
    return self;
}

@end

